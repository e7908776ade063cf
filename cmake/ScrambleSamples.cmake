# The sample results: each plain text examples/<subfolder>/<name>.txt becomes the result file
# <subfolder>/<name>.krp below a Data folder.

# tallyscope_sample_files(TEXTS RESULTS): the samples' texts below examples/ and, in the same
# order, their result files' paths below Data, both relative, subfolders included.
function(tallyscope_sample_files texts results)
  file(GLOB_RECURSE sample_texts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/examples
       ${PROJECT_SOURCE_DIR}/examples/*.txt)
  list(FILTER sample_texts EXCLUDE REGEX "(^|/)CMakeLists\\.txt$")
  list(SORT sample_texts)
  set(result_files)
  foreach(relative ${sample_texts})
    string(REGEX REPLACE "\\.txt$" ".krp" result_file "${relative}")
    list(APPEND result_files "${result_file}")
  endforeach()
  set(${texts} ${sample_texts} PARENT_SCOPE)
  set(${results} ${result_files} PARENT_SCOPE)
endfunction()

# tallyscope_scramble_samples(DESTINATION OUTPUTS): every sample turned into its result file below
# DESTINATION, scrambled with the configured key by the build's own scramble tool; OUTPUTS names
# the variable that gets the list of those files.
function(tallyscope_scramble_samples destination outputs)
  tallyscope_sample_files(sample_texts sample_results)
  set(result_files)
  foreach(relative result IN ZIP_LISTS sample_texts sample_results)
    set(sample ${PROJECT_SOURCE_DIR}/examples/${relative})
    set(result_file ${destination}/${result})
    get_filename_component(name ${sample} NAME_WE)
    get_filename_component(folder ${result_file} DIRECTORY)
    add_custom_command(OUTPUT ${result_file}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND scramble ${sample} ${result_file}
      DEPENDS scramble ${sample}
      COMMENT "Scrambling sample ${name}")
    list(APPEND result_files ${result_file})
  endforeach()
  set(${outputs} ${result_files} PARENT_SCOPE)
endfunction()

# tallyscope_install_samples(DATA DESTINATION COMPONENT [EXCLUDE_FROM_ALL]): install rules for every
# sample's result file, as a build wrote it below DATA, at its place below DESTINATION.
function(tallyscope_install_samples data destination component)
  tallyscope_sample_files(sample_texts sample_results)
  foreach(sample ${sample_results})
    get_filename_component(folder ${sample} DIRECTORY)
    install(FILES ${data}/${sample} DESTINATION ${destination}/${folder} COMPONENT ${component} ${ARGN})
  endforeach()
endfunction()
