# The game's server. It links nothing of the game.

# By itself, for tests and fuzzers: it needs no library.
add_library(server_requests STATIC src/server/request.cpp)
target_include_directories(server_requests PUBLIC src)

sources_in(server_sources src/server)
list(FILTER server_sources EXCLUDE REGEX "/request\\.cpp$")
add_executable(dornwick-server ${server_sources})
target_link_libraries(dornwick-server PRIVATE server_requests PkgConfig::httplib OpenSSL::SSL SQLite::SQLite3
                      Threads::Threads CLI11::CLI11 fmt::fmt)
