# The programs that docs/performance.md takes its figures from.

add_library(bench_scenes STATIC tools/bench/scenes.cpp)
target_compile_definitions(bench_scenes PUBLIC BUILD_FOLDER="${PROJECT_BINARY_DIR}")
target_link_libraries(bench_scenes PUBLIC player)

add_executable(dornwick-bench tools/bench/frame_bench.cpp tools/bench/save_bench.cpp)
target_link_libraries(dornwick-bench PRIVATE bench_scenes benchmark::benchmark_main)

add_executable(dornwick-bench-fight tools/bench/window/fight.cpp)
target_link_libraries(dornwick-bench-fight PRIVATE bench_scenes host)
add_dependencies(dornwick-bench-fight art)

add_executable(dornwick-bench-bare tools/bench/window/bare.cpp)
target_link_libraries(dornwick-bench-bare PRIVATE PkgConfig::sdl)

add_executable(dornwick-bench-server tools/bench/server_bench.cpp)
target_compile_definitions(dornwick-bench-server PRIVATE BUILD_FOLDER="${PROJECT_BINARY_DIR}")
target_link_libraries(dornwick-bench-server PRIVATE server_store OpenSSL::SSL CLI11::CLI11)
add_dependencies(dornwick-bench-server dornwick-server)
