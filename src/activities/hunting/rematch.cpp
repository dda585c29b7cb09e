/*
 * Remembers a stage's first monsters and times their return.
 */
#include "activities/hunting/rematch.h"

#include "activities/hunting/field.h"
#include "core/game.h"
#include "units/unit_mob.h"

#include <algorithm>

namespace dornwick {

void rematch::record(const game& game) {
    if (!lineup_.empty()) return;
    for (const auto& monster : game.all<unit_mob>()) lineup_.push_back(monster.num);
}

bool rematch::ready(const game& game) const {
    return !lineup_.empty() && !wait_.running() && !monsters_live(game);
}

void rematch::begin_wait() {
    // Waits out the rest of the pace, but at least frames_per_second, so a slow clear still gets a
    // pause.
    wait_.set(std::max(frames_per_second, in_cool_.left()));
}

} // namespace dornwick
