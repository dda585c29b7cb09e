// dornwick-abuse: lets the random player loose on one saved game after another, and tells where it has been.
#include "core/tables.h"
#include "engine/folder_disk.h"
#include "player/abuse/audit.h"
#include "player/abuse/ordeal.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace dornwick {

namespace {

// Walks all_places() instead of the census, so that a place no game has reached still gets its
// line, with 0 frames.
void report(const census& seen) {
    std::cout << seen.frames << " frames in " << seen.launches << " launches\n\nFrames by place:\n";
    for (const auto place : all_places()) {
        std::cout << "  " << place << ' ' << (seen.places.contains(place) ? seen.places.at(place) : 0) << '\n';
    }
    std::cout << '\n' << seen.questions.size() << " kinds of message box:";
    for (const auto& [id, times] : seen.questions) std::cout << ' ' << static_cast<int>(id) << ':' << times;
    std::cout << "\n\n" << seen.types.size() << " types of instance:";
    for (const auto& [name, made] : seen.types) std::cout << ' ' << name << ':' << made;
    std::cout << '\n';
}

// Tells how many faults it found.
int abuse(const tables& data, std::uint64_t first_seed, int games, whole frames) {
    // One census goes through all the games, so the report at the end adds them up.
    census seen;
    int faults = 0;
    // With first seed 5 and 3 games, this plays seeds 5, 6 and 7.
    for (auto seed = first_seed; seed < first_seed + games; ++seed) {
        std::cerr << "seed " << seed << '\r'; // so that a crash can be repeated
        // Only a fault is counted and passed over, and the next seed still gets its game. An
        // exception of another type leaves the loop, skips the report and ends in main's handler.
        try {
            run_ordeal(data, seed, frames, seen);
        } catch (const fault& found) {
            std::cerr << found.what() << '\n';
            ++faults;
        }
    }
    report(seen);
    std::cout << '\n' << faults << " faults\n";
    return faults;
}

} // namespace

} // namespace dornwick

int main(int argc, char** argv) try {
    std::uint64_t seed = 0;
    int games = 20;
    engine::whole frames = 50'000;
    std::string data = DATA_FOLDER;
    CLI::App command{"Plays Dornwick at random and checks that nothing breaks.", "dornwick-abuse"};
    // Has to come before the options, since CLI11 copies these defaults into an option at the
    // moment it is added.
    command.option_defaults()->always_capture_default();
    command.add_option("--seed", seed, "The first game's seed; each further game takes the next");
    command.add_option("--games", games, "How many games to play")->check(CLI::PositiveNumber);
    command.add_option("--frames", frames, "How long to play each")->check(CLI::PositiveNumber);
    command.add_option("--data", data, "The folder of the tables")->check(CLI::ExistingDirectory);
    CLI11_PARSE(command, argc, argv);

    const auto tables = dornwick::load_tables(engine::memory_disk{}, engine::folder_disk{data});
    // A single fault is enough for a failing exit status, so that a script can tell without
    // reading the report.
    return dornwick::abuse(tables, seed, games, frames) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    std::cerr << "dornwick-abuse: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
