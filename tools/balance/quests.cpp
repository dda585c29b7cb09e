/*
 * Lets the quest player work through a sandbox game, one action at a time, until the chain's last
 * step. Time is the game's own, counted in frames, so the speed of the machine doesn't matter. A
 * newcomer differs from an expert only by the pause before each action.
 */
#include "balance/quests.h"

#include "activities/hunting/field.h"
#include "core/fade.h"
#include "core/message_box.h"
#include "engine/puppet.h"
#include "items/uses/surprises.h"
#include "player/quest_player.h"
#include "units/unit_pet.h"

#include <algorithm>

namespace dornwick {

namespace {

constexpr double end_of_chain = 22;
constexpr double seconds_to_find_a_control = 3;
constexpr double letters_read_per_second = 6;

double letters_in(std::string_view utf8) {
    // Skips the continuation bytes of UTF-8, so a letter of two or three bytes counts once.
    return static_cast<double>(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

// There is nothing to think about while a fade or a fight runs.
double newcomers_pause(const game& game) {
    if (game.exists<curtain>() || fight_is_on(game)) return 0;
    if (!game.exists<text_box_background>()) return seconds_to_find_a_control;
    // Both texts of the box count: 60 letters in all take 10 seconds.
    return (letters_in(game.asked.ims) + letters_in(game.asked.ims2)) / letters_read_per_second;
}

} // namespace

quest_run play_quests(const tables& data, int seed, pace played_at) {
    constexpr double frames_per_minute = 60 * frames_per_second;
    constexpr double patience = 180; // minutes
    sandbox box{data, static_cast<std::uint64_t>(seed)};
    auto& game = box.game();
    puppet finger{game};
    quest_player player{game, finger};

    quest_run run;
    while (game.state.quest_check < end_of_chain) {
        // Asked before the pause and the action, since either may start or end a fight. The whole
        // step then counts as what it began as.
        const bool fighting = fight_is_on(game);
        if (played_at == pace::newcomer) finger.step(static_cast<int>(newcomers_pause(game) * frames_per_second));
        player.act();
        const double before = std::exchange(run.minutes, static_cast<double>(game.frame()) / frames_per_minute);
        if (fighting) run.fighting_minutes += run.minutes - before;
        if (run.minutes > patience) throw stuck{"no way past quest step " + to_text(game.state.quest_check)};
    }

    run.belongings = box.belongings();
    for (const auto& [id, count] : special_package_contents) run.belongings[id] += static_cast<double>(count);
    for (const auto& pet : game.all<unit_pet>()) {
        run.pets.push_back(pet.record());
        // Worn equipment goes back to the belongings, because the campaign starts its pets without
        // any and would otherwise lose it.
        if (pet.item_equip) ++run.belongings[pet.item_equip->num];
    }
    return run;
}

} // namespace dornwick
