/*
 * Answers for the quest step and the costume marks held in game_state.
 */
#include "core/state.h"

#include <algorithm>

namespace dornwick {

bool game_state::quest_under_way(double step) const {
    return about(quest_check, step) && quest_sub_check == quest_phase::accepted;
}

bool game_state::complete_quest(double step) {
    if (!quest_under_way(step)) return false;
    // A second call for the same step now fails the check above, so a step completes once.
    quest_sub_check = quest_phase::done;
    return true;
}

int game_state::owned_costumes() const {
    return static_cast<int>(std::ranges::count_if(costume_list, [](char mark) { return mark == '1' || mark == '2'; }));
}

} // namespace dornwick
