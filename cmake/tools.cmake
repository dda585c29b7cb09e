# The scripted players, and the programs that play the game without a person.
sources_in(player_sources tools/player)
add_library(player STATIC ${player_sources})
target_include_directories(player PUBLIC tools)
target_link_libraries(player PUBLIC game)

sources_in(balance_sources tools/balance)
list(FILTER balance_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(balance STATIC ${balance_sources})
target_link_libraries(balance PUBLIC player fmt::fmt PRIVATE Threads::Threads)
add_executable(dornwick-balance tools/balance/main.cpp)
target_link_libraries(dornwick-balance PRIVATE balance CLI11::CLI11)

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
