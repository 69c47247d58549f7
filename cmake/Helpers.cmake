# seamlark_module(NAME SOURCES ... DEPS ...): one engine module as a static library.
function(seamlark_module name)
  cmake_parse_arguments(M "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${M_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${M_DEPS})
endfunction()

# seamlark_test(NAME SOURCES ... DEPS ...): one GoogleTest program whose cases ctest runs one by one.
include(GoogleTest)
function(seamlark_test name)
  cmake_parse_arguments(T "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "SEAMLARK_BUILD_DIR=${CMAKE_BINARY_DIR}")
  # (ctest's test discovery drops all but the first of several variables, so the source folder
  # comes as a compile definition.)
  target_compile_definitions(${name} PRIVATE SEAMLARK_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endfunction()

# seamlark_add_subdirectories(): adds every sub-folder of the current folder that has a
# CMakeLists.txt of its own, in name order.
function(seamlark_add_subdirectories)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
