# tallyscope_scramble_samples(DESTINATION OUTPUTS): every sample's plain text in examples/ and its
# subfolders turned into a result file DESTINATION/<subfolder>/<name>.krp, scrambled with the configured key by the build's own
# scramble tool; OUTPUTS names the variable that gets the list of those files.
function(tallyscope_scramble_samples destination outputs)
  file(GLOB_RECURSE sample_texts CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/examples
       ${PROJECT_SOURCE_DIR}/examples/*.txt)
  list(FILTER sample_texts EXCLUDE REGEX "(^|/)CMakeLists\\.txt$")
  set(result_files)
  foreach(relative ${sample_texts})
    set(sample ${PROJECT_SOURCE_DIR}/examples/${relative})
    get_filename_component(name ${sample} NAME_WE)
    get_filename_component(subfolder ${relative} DIRECTORY)
    if(subfolder)
      set(folder ${destination}/${subfolder})
    else()
      set(folder ${destination})
    endif()
    set(result_file ${folder}/${name}.krp)
    add_custom_command(OUTPUT ${result_file}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND scramble ${sample} ${result_file}
      DEPENDS scramble ${sample}
      COMMENT "Scrambling sample ${name}")
    list(APPEND result_files ${result_file})
  endforeach()
  set(${outputs} ${result_files} PARENT_SCOPE)
endfunction()
