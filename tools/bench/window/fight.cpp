// dornwick-bench-fight: the game as it is played, except that it opens in the midst of the heaviest fight.
#include "bench/scenes.h"
#include "host/play.h"

int main(int argc, char** argv) {
    host::options chosen;
    CLI::App command{"Dornwick's heaviest fight, without end.", "dornwick-bench-fight"};
    host::add_options(command, chosen);
    command.get_option("--dir")->required(); // it autosaves, which must never reach a player's folder
    return host::run_program(command, argc, argv, [&] {
        host::play(chosen, false, [](dornwick::game& game) { dornwick::stage_endless_fight(game, 1); });
    });
}
