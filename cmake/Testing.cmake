# ho_add_test_suite(NAME name SOURCES ... LIBRARIES ...)
# One GoogleTest executable. Test suites whose name starts with "Gl" need a GL context:
# they get the CTest label "gl". Every test runs headless (offscreen video, dummy audio).
function(ho_add_test_suite)
    cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${ARG_NAME} ${ARG_SOURCES})
    target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBRARIES} GTest::gtest GTest::gtest_main
                                              Threads::Threads)
    set(env "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;HO_TEST_PACKAGE_DIR=${HO_PACKAGE_DIR}")
    gtest_discover_tests(${ARG_NAME}
        TEST_FILTER "-Gl*"
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "${env}")
    gtest_discover_tests(${ARG_NAME}
        TEST_FILTER "Gl*"
        DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS gl ENVIRONMENT "${env}")
endfunction()
