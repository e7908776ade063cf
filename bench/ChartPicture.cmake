# The chart picture as the viewer shows it, for the GIF benchmarks and the GIF fuzzer's seeds.
add_library(chart_picture STATIC ${CMAKE_CURRENT_LIST_DIR}/ChartPicture.cpp)
target_include_directories(chart_picture PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(chart_picture PUBLIC window test_support)
