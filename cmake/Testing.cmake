# ho_add_test_suite(NAME name SOURCES ... LIBRARIES ...)
# One GoogleTest executable. Test suites whose name starts with "Gl" need a GL context:
# they get the CTest label "gl". The shared main makes every test run headless (offscreen
# video, dummy audio); the environment variable HO_TEST_PACKAGE_DIR names the built package.
add_library(ho_test_main STATIC ${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp)
target_link_libraries(ho_test_main PUBLIC GTest::gtest engine_base)

function(ho_add_test_suite)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBRARIES} ho_test_main Threads::Threads)
    # one variable only: discovery splits a list of them into separate properties
    set(env "HO_TEST_PACKAGE_DIR=${HO_PACKAGE_DIR}")
    gtest_discover_tests(${ARG_NAME} TEST_FILTER "-Gl*" DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "${env}")
    gtest_discover_tests(${ARG_NAME} TEST_FILTER "Gl*" DISCOVERY_TIMEOUT 60
                         PROPERTIES LABELS gl ENVIRONMENT "${env}")
endfunction()
