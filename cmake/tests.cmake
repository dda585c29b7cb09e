# The tests. Those of the host are a program of their own, so that the rest link no SDL.
sources_in(test_sources tests/support tests/engine tests/core tests/text tests/units tests/items tests/activities
           tests/persistence tests/frame tests/playthrough tests/server tests/data)
add_executable(dornwick-tests ${test_sources})
target_include_directories(dornwick-tests PRIVATE tests)
target_link_libraries(dornwick-tests PRIVATE game player balance https server_store PkgConfig::httplib OpenSSL::SSL
                      GTest::gtest_main GTest::gmock)
add_dependencies(dornwick-tests dornwick-server)
gtest_discover_tests(dornwick-tests DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})

sources_in(host_test_sources tests/host)
add_executable(dornwick-host-tests ${host_test_sources} tests/support/stage.cpp)
target_include_directories(dornwick-host-tests PRIVATE tests)
target_link_libraries(dornwick-host-tests PRIVATE host PkgConfig::httplib GTest::gtest_main)
# The graphics driver leaks a little and is unloaded before the check, so its leaks can't be told from ours.
set(with_graphics ASAN_OPTIONS=detect_leaks=0)
gtest_discover_tests(dornwick-host-tests DISCOVERY_MODE PRE_TEST TEST_FILTER -drawing*
                     WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
gtest_discover_tests(dornwick-host-tests DISCOVERY_MODE PRE_TEST TEST_FILTER drawing*
                     PROPERTIES ENVIRONMENT ${with_graphics})

# The programs as a user meets them. The system's Python is the one that sees its packages.
find_program(system_python python3 HINTS /usr/bin REQUIRED)
foreach(subject start_up driver window)
    add_test(NAME programs.${subject} COMMAND ${system_python} -B ${PROJECT_SOURCE_DIR}/tests/programs/${subject}_test.py)
    set_tests_properties(programs.${subject} PROPERTIES ENVIRONMENT "BUILD=${PROJECT_BINARY_DIR};${with_graphics}")
endforeach()
