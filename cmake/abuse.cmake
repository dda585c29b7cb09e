# The programs that try to break the game; docs/testing.md tells how to run them.
add_executable(dornwick-abuse tools/abuse/main.cpp)
target_compile_definitions(dornwick-abuse PRIVATE DATA_FOLDER="${PROJECT_SOURCE_DIR}/data")
target_link_libraries(dornwick-abuse PRIVATE player CLI11::CLI11)
