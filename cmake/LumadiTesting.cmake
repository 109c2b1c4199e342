# lumadi_gtest(<name> SOURCES ... LIBS ...)    pure-code tests (GoogleTest)
# lumadi_qttest(<name> SOURCES ... LIBS ... [DISPLAY])  widget tests (Qt Test)
# Widget tests run on the offscreen platform; DISPLAY ones (OpenGL) under xvfb-run.
# A GoogleTest executable named in LUMADI_INPUT_TESTS is labelled pure-input
# instead (the code that reads files and what a pupil types).
include(GoogleTest)

function(lumadi_gtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE LUMADI_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  set_property(GLOBAL APPEND PROPERTY LUMADI_PURE_TESTS ${name})
  # One label per discovered test (their properties are passed on as a flat
  # list); `ctest -L` takes a regular expression, so -L pure and -L input both
  # select pure-input.
  set(labels pure)
  if(name IN_LIST LUMADI_INPUT_TESTS)
    set(labels pure-input)
  endif()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS "${labels}"
    DISCOVERY_TIMEOUT 30)
endfunction()

function(lumadi_qttest name)
  cmake_parse_arguments(T "DISPLAY" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${T_LIBS} Qt6::Test)
  target_compile_definitions(${name} PRIVATE LUMADI_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
  if(T_DISPLAY)
    add_test(NAME ${name} COMMAND xvfb-run -a -s "-screen 0 1600x1000x24" $<TARGET_FILE:${name}>
             WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES LABELS display)
  else()
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
    set_tests_properties(${name} PROPERTIES LABELS widgets
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_FONTDIR=/usr/share/fonts")
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()
