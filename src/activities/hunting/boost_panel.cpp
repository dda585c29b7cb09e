/*
 * Works at two paces. Every step it sums the equipment bonuses afresh and lights the icon if a
 * boost applies; once a second it takes time off the boosts, but only during a fight. The times
 * and rates live in the game state, the equipment sums in the panel. A tap opens a note whose text
 * is built by running_boosts.
 */
#include "activities/hunting/boost_panel.h"

#include "activities/hunting/field.h"
#include "activities/hunting/icon_note.h"
#include "core/game.h"
#include "units/skill_books/auto_skill_icon.h"
#include "units/unit_pet.h"

namespace dornwick {

namespace {

// Both in percent.
constexpr double exp_bonus(int item_lv) {
    // The highest threshold is tested first: level 7 fails the first test, passes the second and
    // gives 1.
    if (item_lv >= 10) return 2;
    if (item_lv >= 5) return 1;
    return item_lv >= 1 ? 0.5 : 0;
}

constexpr double drop_bonus(grade quality) {
    switch (quality) {
    case grade::epic: return 0.5;
    case grade::unique: return 1;
    case grade::legend: return 2;
    default: return 0;
    }
}

std::string time_left(whole seconds) {
    // 3725 seconds become 1 hour, 2 minutes and 5 seconds: the remainder of 125 gives 125 / 60 = 2
    // and 3725 % 60 = 5.
    return std::to_string(seconds / seconds_per_hour) + "시간 " + std::to_string(seconds % seconds_per_hour / 60) +
           "분 " + std::to_string(seconds % 60) + "초";
}

std::vector<std::string> running_boosts(const game& game) {
    const auto& state = game.state;
    std::vector<std::string> lines;
    // Rates are multipliers, with 1 for no boost; 1.5 is shown as 150%.
    if (state.exp_rate > 1) {
        lines.push_back("경험치 획득 " + to_text(state.exp_rate * 100) + "% " + time_left(state.exp_rate_keep_time));
    }
    if (state.drop_rate > 1) {
        lines.push_back("아이템 획득 " + to_text(state.drop_rate * 100) + "% " + time_left(state.drop_rate_keep_time));
    }
    if (state.hunting_repeat_keep_time > 0) {
        lines.push_back("반복 사냥 할인 80% " + time_left(state.hunting_repeat_keep_time));
    }
    if (state.auto_skill_time > 0) lines.push_back("자동 스킬 남은 시간 " + time_left(state.auto_skill_time));
    // The writer is handed only the game, so it has to find the panel there, and leaves the line
    // out if there is none.
    if (const auto* panel = game.first<passive_buff_icon>(); panel && panel->has_equipment_bonus()) {
        lines.push_back("장비 버프: 경험치 획득 " + to_text(panel->buff_exp_var) + "%, 아이템 획득 " +
                        to_text(panel->buff_drop_var) + "%");
    }
    if (const int costumes = state.owned_costumes(); costumes > 0) {
        lines.push_back("코스튬 효과: 정령 지속시간 " + to_text(costumes * 0.5) + "초 증가, 데미지 " +
                        to_text(costumes) + "% 증폭");
    }
    return lines;
}

} // namespace

passive_buff_icon::passive_buff_icon() {
    sprite = spr::passive_buff_icon;
    depth = -900;
    tick_.set(frames_per_second);
}

void passive_buff_icon::on_tap() {
    // Passes the function and not its result, so the open note keeps showing the current times.
    show_note(*this, running_boosts);
}

void passive_buff_icon::on_step() {
    // Must precede lit, which reads the sums.
    sum_equipment();
    image_index = lit() ? 1 : 0;
}

void passive_buff_icon::sum_equipment() {
    // Starting from zero each step lets the sums follow equipment that is put on, taken off or
    // changed.
    buff_exp_var = buff_drop_var = 0;
    for (const auto& pet : game().all<unit_pet>()) {
        if (!pet.item_equip) continue;
        buff_exp_var += exp_bonus(pet.item_equip->item_lv);
        buff_drop_var += drop_bonus(pet.item_equip->ab_bonus.grade());
    }
}

// The auto skill has an icon of its own to light.
bool passive_buff_icon::lit() const {
    const auto& state = game().state;
    return state.exp_rate > 1 || state.drop_rate > 1 || state.hunting_repeat_keep_time > 0 ||
           state.owned_costumes() > 0 || has_equipment_bonus();
}

void passive_buff_icon::tick() {
    // Set again before the check for a fight, or the clock would stop for good at the first second
    // without one.
    tick_.set(frames_per_second);
    if (!fight_is_on(game())) return;
    auto& state = game().state;
    // spend_second returns false when the last second goes, and also when none was left, so the
    // rate falls back to 1 in the same tick.
    if (!spend_second(state.exp_rate_keep_time)) state.exp_rate = 1;
    if (!spend_second(state.drop_rate_keep_time)) state.drop_rate = 1;
    for (const auto& toggle : game().all<auto_skill_icon>()) {
        if (toggle.auto_skill()) spend_second(state.auto_skill_time);
    }
}

} // namespace dornwick
