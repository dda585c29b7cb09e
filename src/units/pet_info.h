// The words with which the info line describes a pet, on the field or in storage.
#pragma once

#include "core/records.h"

#include <string>

namespace dornwick {

struct species_row;

// Its favoured stat, species and grade: "[강한 불씨몽C]".
std::string pet_title(const species_row& species, bonus ab_bonus);
// The lines on its skills, each after a line break.
std::string pet_skills(const game& game, species_id num);

} // namespace dornwick
