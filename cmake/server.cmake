# The game's server. It links nothing of the game.

# By itself, for tests and fuzzers: it needs no library.
add_library(server_requests STATIC src/server/request.cpp)
target_include_directories(server_requests PUBLIC src)

# What stores the uploads, for tests and the benchmark too.
add_library(server_store STATIC src/server/uploads.cpp src/server/writer.cpp src/server/system.cpp)
target_link_libraries(server_store PUBLIC server_requests SQLite::SQLite3 Threads::Threads)

sources_in(server_sources src/server)
list(FILTER server_sources EXCLUDE REGEX "/(request|uploads|writer|system)\\.cpp$")
add_executable(dornwick-server ${server_sources})
target_link_libraries(dornwick-server PRIVATE server_store PkgConfig::httplib OpenSSL::SSL CLI11::CLI11 fmt::fmt)
