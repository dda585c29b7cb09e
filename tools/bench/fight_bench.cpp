// One frame of the largest fight, undrawn, and what the belongings left in the village add to it.
#include "core/game.h"
#include "core/tables.h"
#include "engine/folder_disk.h"
#include "engine/headless.h"
#include "frame/launch.h"
#include "items/get_item.h"
#include "persistence/save.h"
#include "units/attacks/point_text.h"
#include "units/souls/soul.h"
#include "units/storage/storage_pet.h"
#include "units/unit_mob.h"
#include "units/unit_pet.h"

#include <benchmark/benchmark.h>

namespace dornwick {

namespace {

constexpr int pets = 7;
constexpr int monsters = 25;
constexpr int items = 110;
constexpr int stored_pets = 60;

// The highest classes have the grandest skills.
species_id fighter(int number) {
    // The first element_count numbers give class 10, one of each element, the next as many class
    // 9, and so on down.
    return species::of(static_cast<element>(number % element_count), 10 - number / element_count);
}

// Spreads the belongings over their pages of the village. With `times` at 4 that makes 440 items
// and 240 stored pets, with 0 none.
void stage_belongings(game& game, int times) {
    const auto somewhere_on = [&](double page) { return point{page + game.random.real(10, 270), 50}; };
    for (int i = 0; i < items * times; ++i) {
        game.create<get_item>(somewhere_on(page::items), item_record{item::equipment(1)});
    }
    for (int i = 0; i < stored_pets * times; ++i) {
        game.create<storage_pet>(somewhere_on(page::pets), pet_record{species::first_pet});
    }
}

void stage_endless_fight(game& game) {
    game.room_goto(room_id::hunt);
    game.run_frame();
    game.create<basic_hunt_marker>();
    game.create<parent_soul>({}, soul_kind::attack, parent_soul::soul_lv_max);
    // The two sides start at least 160 apart, hence the wait at the end.
    for (int i = 0; i < pets; ++i) create_unit_pet(game, fighter(i), {game.random.real(0, 80), 0});
    for (int i = 0; i < monsters; ++i) create_unit_mob(game, fighter(i), {game.random.real(240, 320), 0});
    // Reaches only the units that exist by now, so it has to follow the creation of both sides.
    for (auto& each : game.all<unit>()) each.unit_equip[stat::hp] = 1e12;
    // Until the two sides have met.
    for (int frame = 0; frame < 10 * frames_per_second; ++frame) game.run_frame();
}

void frame_of_a_fight(benchmark::State& timer) {
    // The disk, the devices and the tables are declared ahead of the game, so they are destroyed
    // after it.
    memory_disk disk;
    silent_audio audio;
    offline_http http;
    still_device device;
    const tables data = load_tables(disk, folder_disk{BUILD_FOLDER "/data"});
    const auto played = launch({audio, http, device, disk}, data, {}, 1);
    played->room_goto(room_id::village);
    played->run_frame();
    stage_belongings(*played, static_cast<int>(timer.range()));
    stage_endless_fight(*played);

    save& saver = *played->first<save>();
    double numbers = 0;
    for ([[maybe_unused]] auto round : timer) {
        saver.data_save_delay = 0; // the autosave is timed by itself
        played->run_frame();
        // Counting happens within the timed loop, so its cost is part of the figure.
        numbers += played->count<point_text>();
    }
    // The sum is divided by the rounds, which gives the average for a frame.
    timer.counters["numbers_afloat"] = {numbers, benchmark::Counter::kAvgIterations};
    // All 32 must still be there, since a smaller fight would make the frames look cheaper than
    // they are.
    if (played->count<unit>() != pets + monsters) timer.SkipWithError("a fighter has fallen");
}

BENCHMARK(frame_of_a_fight)->ArgName("belongings")->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace dornwick
