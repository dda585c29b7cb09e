# The game on real devices: the ports on SDL2 and libcurl, and the program built on them.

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
