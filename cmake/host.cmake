# The game on real devices: the ports on SDL2 and libcurl, and the programs built on them.
find_package(PkgConfig REQUIRED)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
find_package(CURL REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_file(typeface NanumSquareRoundB.ttf PATH_SUFFIXES share/fonts/truetype/nanum REQUIRED)

# The programs look for everything they ship with beside themselves.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/data ${PROJECT_BINARY_DIR}/data SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/sound/ogg ${PROJECT_BINARY_DIR}/sound SYMBOLIC)
file(CREATE_LINK ${typeface} ${PROJECT_BINARY_DIR}/typeface.ttf SYMBOLIC)

# By itself, for whatever talks to a server without a window.
add_library(https STATIC src/host/curl_http.cpp)
target_link_libraries(https PUBLIC engine PRIVATE CURL::libcurl)

sources_in(host_sources src/host)
list(FILTER host_sources EXCLUDE REGEX "/(main|curl_http)\\.cpp$")
add_library(host STATIC ${host_sources})
target_link_libraries(host PUBLIC game https PkgConfig::sdl CLI11::CLI11)

add_executable(dornwick src/host/main.cpp)
target_link_libraries(dornwick PRIVATE host)
add_dependencies(dornwick art)

sources_in(drive_sources tools/drive)
add_executable(dornwick-drive ${drive_sources})
target_include_directories(dornwick-drive PRIVATE tools)
target_link_libraries(dornwick-drive PRIVATE host nlohmann_json::nlohmann_json)
add_dependencies(dornwick-drive art)

sources_in(gallery_sources tools/gallery)
add_executable(dornwick-gallery ${gallery_sources})
target_include_directories(dornwick-gallery PRIVATE tools)
target_link_libraries(dornwick-gallery PRIVATE host)
add_dependencies(dornwick-gallery art)

pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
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
