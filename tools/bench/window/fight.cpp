// dornwick-bench-fight: the game as it is played, except that it opens in the midst of the heaviest fight.
#include "bench/scenes.h"
#include "host/play.h"

int main() try {
    host::options chosen;
    chosen.dir = BUILD_FOLDER "/bench_fight_saves"; // its autosave must never reach a player's folder
    std::filesystem::remove_all(chosen.dir);
    host::play(chosen, false, [](dornwick::game& game) { dornwick::stage_endless_fight(game, 1); });
} catch (const std::exception& failure) {
    return host::complain("dornwick-bench-fight", failure);
}
