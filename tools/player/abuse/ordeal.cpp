/*
 * Plays one game from one seed until enough frames have gone by, and reports whatever breaks.
 * run_ordeal builds an ordeal, which ties a moody_server, a rig and a random_player together, and
 * calls take_turn in a loop. A turn is mostly one gesture of the player, but now and then a
 * relaunch, a save, a gift or a stretch of quest play. What the disk holds carries the game from
 * launch to launch, and every game reference dies with the launch it was taken in.
 */
#include "player/abuse/ordeal.h"

#include "activities/quests/quest_giver.h"
#include "activities/village/status_bar.h"
#include "core/draggable.h"
#include "core/tables.h"
#include "engine/puppet.h"
#include "items/drop_item.h"
#include "persistence/store/save_set.h"
#include "player/abuse/audit.h"
#include "player/abuse/mangle.h"
#include "player/abuse/moody_server.h"
#include "player/abuse/random_player.h"
#include "player/late_game.h"
#include "player/quest_player.h"
#include "units/party.h"
#include "units/unit_pet.h"

#include <algorithm>

namespace dornwick {

namespace {

class ordeal {
public:
    // Seeds 1, 2 and 3 of each four are spoiled and the last of them also tampers, while
    // run_ordeal starts the odd ones late. Seed 7 is therefore late, spoiled and tampered with;
    // seed 4 is none of these.
    ordeal(const tables& data, std::uint64_t seed, census& seen)
        : random_(seed), server_(data, draw_seed()), rig_(data, server_, seen, draw_seed()), player_(rig_, draw_seed()),
          spoiled_(seed % 4 != 0), tampers_(seed % 4 == 3) {}

    void start_late();
    void take_turn();

private:
    std::uint64_t draw_seed() { return static_cast<std::uint64_t>(random_.between(whole{0}, whole{1} << 50)); }
    void relaunch();
    void tamper();
    void follow_quests();
    void go_on_outing();
    void give_windfall();
    void empty_purses();
    void give_pets(int count);

    // Must stay the first member: the others are built in order of declaration, and draw_seed
    // reads it for each of them. server_ likewise has to come before rig_, which keeps a reference
    // to it.
    random_source random_;
    moody_server server_;
    rig rig_;
    random_player player_;
    const bool spoiled_; // is given things that would take a player months to come by
    const bool tampers_; // edits the save files between launches
};

void ordeal::start_late() {
    player_.go_home();
    auto& game = rig_.game();
    stage_late_game(game);
    // Crammed boxes take most of a run's time, so few games keep them.
    const double share_lost = random_.one_of({0, 70, 85, 85, 85});
    for (auto& held : game.all<draggable>()) {
        if (random_.chance(share_lost)) held.destroy();
    }
    create_pos_item(game, {item::strengthen_stone, 500}, {});
    // Other species bring other attacks, and a weaker party leaves graves.
    for (auto& pet : game.all<unit_pet>()) {
        // A fifth of the pets stay; each of the others makes room for one newcomer, so the party
        // keeps its size.
        if (random_.chance(20)) continue;
        pet.leave_party();
        give_pets(1);
    }
    // Mixing and upgrading take more steps in a row than chance alone comes upon.
    game.state.quest_check = random_.one_of({17, 21, 22});
    // Saved and launched again, so that play goes on from what the files gave back and not from
    // what was staged in memory.
    game.save_system();
    relaunch();
}

void ordeal::take_turn() {
    auto& game = rig_.game();
    // Chances are in hundredths, so 0.3 comes up about once in 330 turns. Each line below draws
    // anew, and only when those above have passed. Anything that relaunches must return at once,
    // because game then refers to a game that is gone.
    if (game.ended() || random_.chance(0.3)) return relaunch();
    if (random_.chance(0.2)) return game.save_system();
    if (random_.chance(0.3)) return player_.go_home();
    if (game.exists<npc_quest1>() && random_.chance(4)) return follow_quests();
    if (spoiled_ && game.in_village() && random_.chance(2)) return give_windfall();
    if (spoiled_ && game.in_village() && random_.chance(2)) return go_on_outing();
    if (spoiled_ && random_.chance(0.4)) return empty_purses();
    player_.act();
}

void ordeal::relaunch() {
    // Checked first, so that a warning is blamed on the launch that raised it.
    if (!rig_.device.warnings.empty()) throw fault{rig_.device.warnings.front()};
    if (tampers_) {
        // Only a game whose files nobody has edited may be held to this; after tampering, a save
        // found damaged is to be expected.
        tamper();
    } else if (rig_.disk.exists("damaged_save1")) {
        throw fault{"the game has found its own save damaged"};
    }
    // Mood and day are set before the launch, so that the new game meets them from its first
    // frame. Days stop at 28, which every month has.
    server_.change_mood();
    rig_.device.now.day = random_.between(1, 28);
    rig_.relaunch();
    // Filled in after the change of mood, which draws a new coupon, and after the launch, since
    // the developer codes are read from the new game's settings.
    player_.known_codes = {server_.coupon(), std::string{moody_server::load_code}, "Mina7"};
    if (spoiled_) player_.known_codes.push_back(random_.one_of(rig_.game().settings.developer_codes));
}

void ordeal::tamper() {
    for (const auto name : save_files) {
        const auto bytes = rig_.disk.read(name);
        // The main file is spoiled at every launch, the others four times in ten; a file that
        // isn't there is passed over.
        if (!bytes || !random_.chance(name == main_file ? 100 : 40)) continue;
        // The same function is applied before and after, so the mangling falls on the text inside
        // and not on the bytes as stored.
        rig_.disk.write(name, transformed(mangled(transformed(*bytes), random_)));
    }
}

void ordeal::follow_quests() {
    puppet finger{rig_.game()};
    quest_player newcomer{rig_.game(), finger};
    try {
        for (int left = random_.between(1, 12); left > 0 && !rig_.game().prompt(); --left) newcomer.act();
    } catch (const stuck&) {
        // It knows only the states that its own play leads to.
    }
    // The puppet drives the game without going through rig::run, so its frames are counted and
    // audited here, also after it got stuck.
    rig_.catch_up();
}

// Hatching at random soon fills the village beyond what its exits let through, so the caps are raised to fit.
void ordeal::go_on_outing() {
    constexpr int largest_party = 12;
    auto& game = rig_.game();
    auto& state = game.state;
    for (auto& pet : game.all<unit_pet>()) {
        // The count is taken again for each pet, so the leaving stops once the party is down to
        // twelve.
        if (game.count<unit_pet>() > largest_party) pet.leave_party();
    }
    // Measured only after the leaving, and never lowered: a cap that already fits stays as it is.
    state.friend_max_number = std::max(state.friend_max_number, game.count<unit_pet>());
    state.leadership_total_max = std::max(state.leadership_total_max, party_leadership(game));
    state.item_box_max_number = std::max(state.item_box_max_number, current_item_num(game));
    state.egg_box_max_number = std::max(state.egg_box_max_number, current_item_egg_num(game));
    player_.set_out();
}

void ordeal::give_windfall() {
    auto& game = rig_.game();
    const point at = game.view_area().centre();
    const auto& row = random_.one_of(game.tables.table_item.rows());
    create_pos_item(game, {row.id, random_.one_of({1, 2, 50})}, at);
    create_pos_item(game, random_.one_of<grant>({{item::gold, 20000}, {item::cash, 30}, {item::meat, 1}}), at);
    // Three windfalls in ten go on to pets, points and bait; the rest end with the two drops.
    if (random_.chance(70)) return;
    give_pets(random_.between(1, 2));
    game.state.soul_point += 100;
    game.state.skill_point += 100;
    game.state.memory_point += 10;
    const item_id bait = item::bait(random_.between(1, 5));
    create_pos_item(game, {bait, random_.one_of({1, 20})}, at);
    // Set to the very bait just dropped, so that the choice and the supply match.
    game.state.fishing_consume_num = bait;
}

// Only a player who can't pay finds out whether a price is checked. Meat stays: it is spent a fade after its check.
void ordeal::empty_purses() {
    auto& state = rig_.game().state;
    // Leaves 0 to 2 in each, so prices are tried from just below as well as with nothing at all.
    for (whole* purse : {&state.gold, &state.cash, &state.memory_point, &state.skill_point, &state.fishing_coin}) {
        *purse = random_.between(0, 2);
    }
    state.soul_point = 0;
}

void ordeal::give_pets(int count) {
    auto& game = rig_.game();
    const auto& species = random_.one_of(game.tables.table_unit.rows());
    // The highest level is listed twice and so comes up two times in three. All pets of one call
    // share species and level.
    const pet_record pet{species.id, random_.one_of({1, species.max_lv, species.max_lv})};
    for (; count > 0; --count) create_unit_pet(game, pet, game.view_area().centre());
}

} // namespace

void run_ordeal(const tables& data, std::uint64_t seed, whole frames, census& seen) {
    // The census may already hold frames of earlier runs, so this run's share is measured from
    // here.
    const whole start = seen.frames;
    try {
        // Built inside the try, so that a failure in the very first launch also carries the seed.
        ordeal life{data, seed, seen};
        if (seed % 2 == 1) life.start_late();
        while (seen.frames - start < frames) life.take_turn();
    } catch (const std::exception& found) {
        throw fault{"seed " + std::to_string(seed) + ", frame " + std::to_string(seen.frames - start) + ": " +
                    found.what()};
    }
}

} // namespace dornwick
