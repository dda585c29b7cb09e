/*
 * Brings a launched game into the state that a benchmark then times. Each scene begins in the
 * village, where the belongings and the party are put in place, and the fights go on through the
 * waiting room into the hunt. That order matters, since the stage is chosen on a selector looked
 * up in the waiting room. Health is then renewed or made huge, so that the fighting goes on while
 * it is timed.
 */
#include "bench/scenes.h"

#include "activities/hunting/basic_hunt.h"
#include "activities/hunting/field.h"
#include "activities/hunting/waves.h"
#include "engine/folder_disk.h"
#include "frame/launch.h"
#include "items/get_item.h"
#include "player/late_game.h"
#include "units/souls/soul.h"
#include "units/storage/storage_pet.h"
#include "units/unit_mob.h"
#include "units/unit_pet.h"

namespace dornwick {

namespace {

constexpr int party = 7;
constexpr int monsters = 25;
constexpr int stored_pets = 60;
constexpr int items_and_eggs = 110;

// The highest classes have the grandest skills.
species_id fighter(int number) {
    return species::of(static_cast<element>(number % element_count), 10 - number / element_count);
}

point somewhere_on(game& game, double page) {
    return {page + game.random.real(10, 270), game.random.real(30, 80)};
}

void store_a_pet(game& game) {
    game.create<storage_pet>(somewhere_on(game, page::pets), pet_record{species::first_pet});
}

// Lets nobody fall. Heals go by the maximum, so a huge one would fill the screen with digits that no fight has.
class healer final : public actor {
public:
    void on_end_step() override {
        // Both the maximum and the health are written in every frame, which undoes what the fight
        // took. Units that join later are covered too.
        for (auto& each : game().all<unit>()) each.hp = each.unit_equip[stat::hp] = 500'000;
    }
};

void run_seconds(game& game, int seconds) {
    for (int frame = 0; frame < seconds * frames_per_second; ++frame) game.run_frame();
}

void enter_village(game& game) {
    game.room_goto(room_id::village);
    run_seconds(game, 3);
}

// Counted from 1.
void enter_fire_stage(game& game, int stage) {
    game.room_goto(room_id::waiting_hunt_basics);
    game.run_frame();
    auto& selector = *game.first<stage_selector>();
    selector.setting_type = selector_screen::fight;
    // The selector counts from 0, so stage 1 is portal 0.
    selector.portal_num = stage - 1;
    game.room_goto(room_id::hunt);
    game.run_frame();
}

} // namespace

// `played` is the last member, so the devices and the tables are ready when launch takes them, and
// are destroyed after the game.
bare_game::bare_game(disk& saves)
    : data(load_tables(saves, folder_disk{BUILD_FOLDER "/data"})),
      played(launch({audio, http, device, saves}, data, {}, 1)) {}

void stage_fullest_village(game& game) {
    enter_village(game);
    // Comes before the count below, which only fills up to 60 stored pets and adds none if there
    // are as many already.
    stage_late_game(game);
    while (game.count<storage_pet>() < stored_pets) store_a_pet(game);
}

void stage_endless_fight(game& game, int belongings) {
    enter_village(game);
    for (int i = 0; i < items_and_eggs * belongings; ++i) {
        game.create<get_item>(somewhere_on(game, page::items), item_record{item::equipment(1)});
    }
    for (int i = 0; i < stored_pets * belongings; ++i) store_a_pet(game);
    game.create<parent_soul>({}, soul_kind::attack, parent_soul::soul_lv_max);
    for (int i = 0; i < party; ++i) create_unit_pet(game, fighter(i), {});
    enter_fire_stage(game, stages_per_element);
    // Clears out the stage's own monsters, so that just the 25 chosen ones fight.
    for (auto& each : game.all<unit_mob>()) each.destroy();
    for (int i = 0; i < monsters; ++i) spawn_monster(game, fighter(i));
    // Has to be there before the ten seconds in which the sides meet, or somebody could fall in
    // them.
    game.create<healer>();
    run_seconds(game, 10);
}

void stage_endless_waves(game& game) {
    stage_fullest_village(game);
    game.state.wave_replay_number = 999;
    enter_fire_stage(game, stages_per_element / 2);
    // Only the pets get this much health. The monsters keep theirs and can fall, so the waves move
    // on.
    for (auto& pet : game.all<unit_pet>()) pet.hp = pet.unit_equip[stat::hp] = 1e12;
    game.first<hunting_wave>()->wave_on = wave_mode::replay;
}

} // namespace dornwick
