/*
 * Names the saved variables of the game state once, in each_variable, and runs that list in three
 * ways: save_var with a writer, load_var with a reader, and variables_at with a filter that passes
 * on the chosen members. Field and state are both template parameters, so the same calls take a
 * const state to save and a changeable one to load. The language is not in the list; load_var
 * carries it over, and variables_at and variables_in_memory add it themselves.
 */
#include "persistence/records/variables.h"

#include "core/state.h"
#include "persistence/records/fields.h"

namespace dornwick {

namespace {

// Applied on loading, where a stored stage of 14 becomes 10.
constexpr limits stages{0, 10};

void numbered(auto& field, const std::string& name, auto& values, limits range = {}) {
    // The size of the container sets the number of keys: training_dps0, training_dps1 and so on.
    // Higher numbers in a file are ignored.
    for (std::size_t i = 0; i < values.size(); ++i) field(name + std::to_string(i), values[i], range);
}

void stage_progress(auto& field, auto& state, const std::string& prefix) {
    // The prefix goes before the whole key, so "global." gives global.map_open0 where an empty one
    // gives map_open0.
    numbered(field, prefix + "map_open", state.map_open, stages);
    numbered(field, prefix + "map_boss_open", state.map_boss_open, not_negative);
}

// The one list, in the order of the file.
void each_variable(auto& field, auto& state) {
    field("date", state.date);
    field("coupon_reuse_lock_list", state.coupon_reuse_lock_list);
    field("costume_list", state.costume_list);
    field("load_open_num", state.load_open_num);
    field("load_open_day", state.load_open_day);
    field("user_save1_on", state.user_save1_on);
    field("review", state.review);
    field("quest_check", state.quest_check);
    field("quest_sub_check", state.quest_sub_check, limits{0, 2});
    field("soul_point", state.soul_point, not_negative);
    field("memory_point", state.memory_point, not_negative);
    field("friend_max_number", state.friend_max_number, not_negative);
    field("item_box_max_number", state.item_box_max_number, not_negative);
    field("egg_box_max_number", state.egg_box_max_number, not_negative);
    field("friend_box_max_number", state.friend_box_max_number, not_negative);
    field("fishing_speech", state.fishing_speech, not_negative);
    // The writer ignores limits and saves the number as it is; the reader raises a level of 0 to
    // 1.
    field("fishing_lv", state.fishing_lv, limits{.low = 1});
    field("fishing_exp", state.fishing_exp);
    field("fishing_coin", state.fishing_coin, not_negative);
    field("fishing_combo_record", state.fishing_combo_record);
    field("costume_leader", state.costume_leader);
    field("attendance_count", state.attendance_count, not_negative);
    field("attendance_day", state.attendance_day);
    numbered(field, "training_dps", state.training_dps);
    field("boss_replay_number_max", state.boss_replay_number_max, not_negative);
    field("boss_replay_number", state.boss_replay_number, not_negative);
    field("boss_replay_delay", state.boss_replay_delay);
    field("exp_rate", state.exp_rate);
    field("exp_rate_keep_time", state.exp_rate_keep_time);
    field("drop_rate", state.drop_rate);
    field("drop_rate_keep_time", state.drop_rate_keep_time);
    field("hunting_repeat_keep_time", state.hunting_repeat_keep_time);
    field("auto_skill_time", state.auto_skill_time);
    field("wave_replay_number", state.wave_replay_number, not_negative);
    field("skill_point", state.skill_point, not_negative);
    field("cash", state.cash, not_negative);
    field("gold", state.gold, not_negative);
    field("Volume1", state.Volume1, limits{0, 1});
    field("Volume2", state.Volume2, limits{0, 1});
    field("code_id", state.code_id);
    field("nickname", state.nickname);
    field("ranking_day", state.ranking_day);
    field("item_key_normal", state.item_key_normal, not_negative);
    field("item_key_rare", state.item_key_rare, not_negative);
    field("item_key_epic", state.item_key_epic, not_negative);
    field("item_key_unique", state.item_key_unique, not_negative);
    field("item_key_legend", state.item_key_legend, not_negative);
    for (int number = 1; number <= 7; ++number) {
        // These keys stay in the file with a value of 0, and whatever is read from them is thrown
        // away.
        int unused = 0;
        field("map_lock" + std::to_string(number), unused);
    }
    stage_progress(field, state, "");
}

} // namespace

saved_fields save_var(const game_state& state) {
    field_writer writer;
    each_variable(writer, state);
    return std::move(writer.fields);
}

void load_var(game_state& state, const saved_fields& variables) {
    // A missing key loads as in a new game, but for these three.
    game_state loaded;
    // Set before the reading, so that a stored value still replaces them.
    loaded.costume_list = "4";
    loaded.boss_replay_delay = seconds_per_meat;
    loaded.gold = 1000;

    const field_reader reader{variables};
    // Has to come before the full list. With only global.map_open2 = 5 stored, the 5 stays, since
    // a missing key changes nothing; if map_open2 = 7 is there as well, the 7 replaces it.
    stage_progress(reader, loaded, "global."); // as older releases wrote it
    each_variable(reader, loaded);

    // Players without an id of their own would share one cloud copy.
    if (loaded.code_id <= 0) loaded.code_id = state.code_id;
    // Without this line, loading would put the language back to its default.
    loaded.language = state.language;
    // The state is replaced in one go at the end, so nothing of the game before remains except the
    // language and, where the file has no usable one, the code_id.
    state = std::move(loaded);
}

saved_fields variables_at(const game_state& state, std::initializer_list<const void*> members) {
    field_writer writer;
    const auto if_chosen = [&](std::string_view key, const auto& value, auto... /*limits*/) {
        // Members are recognised by address, so the pointers must lead into this same state, and
        // value must be taken by reference. Passing the address of state.gold gives the one field
        // "gold". An entry of a numbered run needs the address of its element, and an address that
        // is not in the list adds nothing. The fields come out in the order of the list, not of
        // the pointers.
        if (std::ranges::count(members, static_cast<const void*>(&value)) > 0) writer(key, value);
    };
    each_variable(if_chosen, state);
    if_chosen(language_key, state.language);
    return std::move(writer.fields);
}

saved_fields variables_in_memory(const game_state& state) {
    auto variables = save_var(state);
    // Added after the list because save_var leaves the language out.
    variables.push_back({std::string{language_key}, static_cast<double>(state.language)});
    return variables;
}

} // namespace dornwick
