# The programs that try to break the game; docs/testing.md tells how to run them.
add_executable(dornwick-abuse tools/abuse/main.cpp)
target_compile_definitions(dornwick-abuse PRIVATE DATA_FOLDER="${PROJECT_SOURCE_DIR}/data")
target_link_libraries(dornwick-abuse PRIVATE player CLI11::CLI11)

add_library(fuzzing OBJECT tools/fuzz/target.cpp tools/fuzz/harness.cpp)
target_compile_definitions(fuzzing PRIVATE DATA_FOLDER="${PROJECT_SOURCE_DIR}/data")
target_link_libraries(fuzzing PUBLIC player server_requests)
foreach(subject saves tables answers requests)
    if(DORNWICK_FUZZ)
        add_executable(fuzz-${subject} tools/fuzz/${subject}.cpp)
        target_link_options(fuzz-${subject} PRIVATE -fsanitize=fuzzer)
    else()
        # Compiled all the same, so that they keep up with the game.
        add_library(fuzz-${subject} OBJECT tools/fuzz/${subject}.cpp)
    endif()
    target_link_libraries(fuzz-${subject} PRIVATE fuzzing)
endforeach()
