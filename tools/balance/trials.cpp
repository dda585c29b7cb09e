/*
 * Plays fights out, each in a game of its own, and sums them up. A trial musters the party in the
 * village, moves to the stage or the mine, and steps frame by frame until the goal is reached, the
 * party is gone or the time is up. try_challenge keeps the times of the wins, while measure_haul
 * averages what its outings brought. Seeds run on several threads, so each writes only to its own
 * slot of the results or to an atomic counter.
 */
#include "balance/trials.h"

#include "activities/hunting/basic_hunt.h"
#include "activities/hunting/boss_hunt.h"
#include "activities/hunting/field.h"
#include "activities/hunting/waves.h"
#include "activities/zones/mine.h"
#include "activities/zones/zone_dresser.h"
#include "core/tables.h"
#include "items/loot.h"
#include "units/graves/grave_pet.h"
#include "units/unit_mob.h"
#include "units/unit_pet.h"

#include <algorithm>
#include <atomic>
#include <fmt/format.h>

namespace dornwick {

namespace {

constexpr double longest_fight = 900; // seconds; whatever takes longer counts as lost
constexpr double spell_of_waves = 600;
constexpr double way_there_and_back = 20;

// These drop often enough for a few outings to tell how often. The last two are golden scales and amethysts.
constexpr std::array common_finds{item::gold, item::strengthen_stone, item::dark_shard, item::material(12),
                                  item::material(15)};

struct boss_line {
    species_type type;
    int stages;
};
// For a boss, challenge::type is an index into this list and not a species_type: 1 stands for
// boss_gold with its 5 stages.
constexpr auto boss_lines = std::to_array<boss_line>({{species_type::boss_pet, 6}, {species_type::boss_gold, 5}});

class trial {
public:
    trial(const tables& data, party pets, challenge goal, int seed) : box_(data, seed), goal_(goal) {
        box_.enter(room_id::village);
        for (const fighter& each : pets) muster(each);
        goal.held_in == venue::mine ? enter_mine_zone() : enter_stage();
        // Time counts from here, so the muster and the way in cost nothing.
        first_frame_ = game().frame();
    }

    double seconds() { return static_cast<double>(game().frame() - first_frame_) / frames_per_second; }

    // Tells whether the goal was reached.
    bool fight() {
        // Asked before the party is looked at, so if the last pet and the last monster fall in the
        // same frame, it's a win.
        while (!reached()) {
            if (!game().exists<unit_pet>() || is_waiting_room(game().room())) return false;
            // The mine has no limit of time.
            if (goal_.held_in != venue::mine && seconds() > longest_fight) return false;
            step();
        }
        return true;
    }

    // Ends early with the wave in which a pet falls, as a player would go home to revive it.
    void ride_waves() {
        game().first<hunting_wave>()->wave_on = wave_mode::waves;
        while (seconds() < spell_of_waves && !game().exists<grave_pet>()) step();
        // What still stands is fought as well, up to the 900 seconds counted from the start. The
        // result is dropped, since the haul counts either way.
        fight();
    }

    // Of the belongings only the common finds are kept. Eggs that really dropped would otherwise
    // count twice, as rare_finds_ already holds their chances. The experience is shared among all
    // who set out, the fallen included, so `pets` mustn't be 0.
    haul gains(std::size_t pets) {
        stock goods = box_.belongings();
        std::erase_if(goods, [](const auto& held) { return std::ranges::count(common_finds, held.first) == 0; });
        add_to(goods, rare_finds_);
        return {seconds() + way_there_and_back, kills_, experience_ / static_cast<double>(pets), goods};
    }

private:
    dornwick::game& game() { return box_.game(); }

    void muster(const fighter& staged) {
        auto& pet = create_unit_pet(game(), staged.num, {screen_size.x / 2, floor_y});
        pet.unit_lv = staged.level;
        if (staged.gear != outfit{}) pet.equip(staged.gear.record());
    }

    void enter_stage() {
        // The selector is looked up in the waiting room and used unchecked, so that room has to be
        // entered before, and the hunt only once the choice is made.
        box_.enter(goal_.held_in == venue::hunt ? room_id::waiting_hunt_basics : room_id::waiting_hunt_boss);
        auto& selector = *game().first<stage_selector>();
        selector.setting_type = selector_screen::fight;
        selector.portal_type = goal_.type;
        // The portals count from 0 and the challenges from 1, so stage 1 is portal 0.
        selector.portal_num = goal_.number - 1;
        box_.enter(room_id::hunt);
    }

    void enter_mine_zone() {
        game().create<portal_system_normal>({}, zone::mine);
        box_.enter(room_id::normal);
    }

    bool reached() {
        // For mine7 an empty floor 6 isn't enough: mine_stage must have come to 7 and no monster
        // be left. Without a mine_control the goal counts as not reached.
        const auto* mine = game().first<mine_control>();
        if (goal_.held_in == venue::mine && (!mine || mine->mine_stage < goal_.number)) return false;
        return !monsters_live(game());
    }

    // Experience is taken off as it comes, so that the party stays as it was staged.
    void step() {
        // A monster that falls during the frame is gone after it, so its species is noted
        // beforehand. A handle that has become empty then means a kill.
        watched_.clear();
        for (auto& monster : game().all<unit_mob>()) watched_.emplace_back(monster, &monster.row);
        game().run_frame();
        for (auto& pet : game().all<unit_pet>()) experience_ += std::exchange(pet.unit_exp, 0);
        for (const auto& [monster, species] : watched_) {
            if (!monster) note_kill(*species);
        }
    }

    // Eggs and their pieces are too rare to wait for, so every kill counts for its chance of them.
    void note_kill(const species_row& species) {
        ++kills_;
        const auto kind = element_of(species.type);
        if (!kind || !game().basic_hunt()) return;
        // The chances are in percent: one of 0.5 adds 0.005 of an egg.
        rare_finds_[item::egg(*kind, species.class_)] += egg_chance(*kind, species.class_) / 100;
        rare_finds_[item::egg_piece(*kind)] += egg_piece_chance(species.class_) / 100;
    }

    sandbox box_;
    challenge goal_;
    std::int64_t first_frame_ = 0;
    std::vector<std::pair<handle<unit_mob>, const species_row*>> watched_;
    double kills_ = 0;
    double experience_ = 0;
    stock rare_finds_;
};

} // namespace

std::string challenge::name() const {
    if (held_in == venue::mine) return fmt::format("mine{}", number);
    return fmt::format("{}{}", name_of(held_in == venue::boss ? boss_lines[type].type : species_type(type)), number);
}

std::vector<challenge> all_challenges() {
    std::vector<challenge> all;
    const auto add = [&](venue held_in, int type, int count) {
        for (int number = 1; number <= count; ++number) all.push_back({held_in, type, number});
    };
    for (int type = 0; type < element_count; ++type) add(venue::hunt, type, stages_per_element);
    for (int type = 0; type < std::ssize(boss_lines); ++type) add(venue::boss, type, boss_lines[type].stages);
    add(venue::mine, 0, mine_max_stage);
    return all;
}

score try_challenge(const tables& data, party pets, challenge goal, int seeds, int wins_needed) {
    std::vector<double> winning_times(seeds);
    std::atomic<int> losses{0};
    for_each_seed(seeds, [&](int seed) {
        // With 10 seeds and 8 wins needed, the third loss leaves 7 possible wins, and seeds not
        // yet begun are skipped. Fights under way are played out. With 0 needed, none is skipped.
        if (seeds - losses < wins_needed) return;
        trial attempt{data, pets, goal, seed};
        if (attempt.fight()) {
            winning_times[seed - 1] = attempt.seconds();
        } else {
            ++losses;
        }
    });
    // Slots of lost and skipped seeds still hold 0.
    std::erase(winning_times, 0);
    score result{static_cast<int>(winning_times.size())};
    // Two wins of 100 and 200 seconds add 50 and 100, which makes 150. Without a win the loop
    // doesn't run, so nothing is divided by 0.
    for (const double seconds : winning_times) result.seconds += seconds / result.wins;
    return result;
}

haul measure_haul(const tables& data, party pets, challenge ground) {
    // A full-grown pet would show no experience.
    std::vector<fighter> growing{pets.begin(), pets.end()};
    for (auto& pet : growing) pet.level = std::min(pet.level, data.table_unit[pet.num].max_lv - 1);

    const int count = ground.held_in == venue::hunt ? 6 : 18;
    std::vector<haul> outings(count);
    for_each_seed(count, [&](int seed) {
        trial outing{data, growing, ground, seed};
        if (ground.held_in == venue::hunt) {
            outing.ride_waves();
        } else {
            outing.fight();
        }
        outings[seed - 1] = outing.gains(pets.size());
    });
    haul mean;
    for (const haul& each : outings) {
        mean.seconds += each.seconds / count;
        mean.kills += each.kills / count;
        mean.experience += each.experience / count;
        // An item missing from an outing counts as 0 there: 36 found in one of 18 outings make 2
        // on average.
        add_to(mean.goods, each.goods, 1.0 / count);
    }
    return mean;
}

} // namespace dornwick
