// Plays the quest chain of a new game by touch.
#pragma once

#include "balance/sandbox.h"
#include "core/records.h"

namespace dornwick {

struct quest_run {
    double minutes = 0;
    double fighting_minutes = 0;
    stock belongings; // at the end, with the last reward unpacked
    std::vector<pet_record> pets;
};

enum class pace : std::uint8_t {
    expert,   // a second for each gesture, and reads nothing
    newcomer, // looks for each control and reads each message
};

quest_run play_quests(const tables& data, int seed, pace played_at);

} // namespace dornwick
