# tallyscope_scramble_samples(DESTINATION OUTPUTS): every sample's plain text in examples/ turned
# into a result file DESTINATION/<name>.krp, scrambled with the configured key by the build's own
# scramble tool; OUTPUTS names the variable that gets the list of those files.
function(tallyscope_scramble_samples destination outputs)
  file(GLOB sample_texts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/*.txt)
  list(FILTER sample_texts EXCLUDE REGEX "/CMakeLists\\.txt$")
  set(result_files)
  foreach(sample ${sample_texts})
    get_filename_component(name ${sample} NAME_WE)
    set(result_file ${destination}/${name}.krp)
    add_custom_command(OUTPUT ${result_file}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${destination}
      COMMAND scramble ${sample} ${result_file}
      DEPENDS scramble ${sample}
      COMMENT "Scrambling sample ${name}")
    list(APPEND result_files ${result_file})
  endforeach()
  set(${outputs} ${result_files} PARENT_SCOPE)
endfunction()
