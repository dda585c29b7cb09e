// The player's progress and settings, apart from the belongings that live as instances. Every member starts at
// its new-game value.
#pragma once

#include "core/ids.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace dornwick {

enum class quest_phase : std::uint8_t { offered = 0, done = 1, accepted = 2 };

constexpr int lv_max_number = 130; // no pet grows beyond this
constexpr int lv_bonus_number = 0; // levels that a pet may grow beyond its species' maximum
constexpr whole seconds_per_meat = 600;

struct game_state {
    // The hook of a quest step: completes it if it is the one accepted, and tells whether it did.
    bool complete_quest(double step);
    bool quest_under_way(double step) const;
    // Counts the "1" and "2" marks of costume_list.
    int owned_costumes() const;

    // Currencies
    whole gold = 0;
    whole cash = 0;
    double soul_point = 0;
    whole memory_point = 0;
    whole skill_point = 0;
    whole fishing_coin = 0;
    whole item_key_normal = 0;
    whole item_key_rare = 0;
    whole item_key_epic = 0;
    whole item_key_unique = 0;
    whole item_key_legend = 0;

    // Meat, the ticket to bosses and the mine
    whole boss_replay_number = 0;      // held
    whole boss_replay_number_max = 10; // regeneration stops here
    whole boss_replay_delay = 0;       // seconds to the next one

    // Capacities
    int friend_max_number = 1; // party size
    int item_box_max_number = 10;
    int egg_box_max_number = 10;
    int friend_box_max_number = 5; // stored pets

    // Progress
    double quest_check = 1; // the step; there are half steps
    quest_phase quest_sub_check = quest_phase::offered;
    std::array<int, element_count> map_open{}; // highest stage cleared
    std::array<int, 2> map_boss_open{};        // the same for pet and gold bosses
    std::array<whole, 3> training_dps{};       // records: party, one pet, one costumed pet
    std::string costume_list = "0";            // a mark for each costume; "0" is not owned
    std::optional<int> costume_leader;         // its wearer casts the skill books

    // Boosts and services; times are seconds of fighting
    double exp_rate = 1;
    whole exp_rate_keep_time = 0;
    double drop_rate = 1;
    whole drop_rate_keep_time = 0;
    whole hunting_repeat_keep_time = 0;
    whole auto_skill_time = 0;
    whole wave_replay_number = 0; // wave tickets

    // Fishing
    int fishing_speech = 0; // the cat's state; odd while a gift waits
    int fishing_lv = 1;
    whole fishing_exp = 0;
    int fishing_combo_record = 0;

    // Online
    std::optional<double> date; // the game clock; empty until the server has told the time
    whole code_id = 0;          // the player's identity, drawn at launch
    std::string nickname;
    double ranking_day = 0;
    int attendance_count = 0;
    double attendance_day = 0;
    std::vector<std::string> coupon_reuse_lock_list;

    // Backups
    int load_open_num = 0;  // days with a press of the save button since the last copy to tumbal_save2
    int load_open_day = 0;  // day of the month of the last such press
    int user_save1_on = -1; // autosaves since the last copy to user_save1

    // Settings
    double Volume1 = 1;   // effects
    double Volume2 = 0.3; // music
    int language = 0;     // 0 Korean, 1 English
    bool review = false;  // the store review has been asked for

    // For this run only
    int leadership_total_max = 1;               // the party's COST cap
    std::optional<item_id> fishing_consume_num; // the chosen bait
    bool save_damage = false;                   // the game was loaded from the recovery copy

    friend bool operator==(const game_state&, const game_state&) = default;
};

// Takes the price if the purse holds it, and tells whether it did.
template <class Amount>
constexpr bool pay(Amount& purse, whole price) {
    if (purse < static_cast<Amount>(price)) return false;
    purse -= static_cast<Amount>(price);
    return true;
}

} // namespace dornwick
