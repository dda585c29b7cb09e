// What the fuzzers of the game have in common.
#pragma once

#include "core/tables.h"
#include "engine/headless.h"
#include "player/abuse/rig.h"

namespace dornwick {

const disk& shipped_files();
const tables& shipped_tables();

// One input holds several files: each begins with a line "== NAME".
memory_disk files_in(std::string_view input);

// Continues from these files, and plays a little in the village and in a fight, under all the audits.
void continue_and_play(const tables& data, memory_disk files, std::uint64_t seed, saves kept = saves::audited);

} // namespace dornwick
