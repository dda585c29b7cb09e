#include "units/pet_info.h"

#include "core/game.h"
#include "core/tables.h"

#include <fmt/format.h>

namespace dornwick {

namespace {

// By the tenths of ab_bonus.
constexpr auto modifiers =
    std::to_array<std::string_view>({"평범한 ", "건강한 ", "튼튼한 ", "강한 ", "날렵한 ", "예리한 "});

// By the grade points as a percentage of the species' maximum level.
constexpr auto grade_letters = std::to_array<weighted<std::string_view>>({
    {39, "D"},
    {59, "C"},
    {79, "B"},
    {89, "A"},
    {94, "S"},
    {99, "SS"},
    {100, "SSS"},
    {101, "??"},
});

} // namespace

std::string pet_title(const species_row& species, bonus ab_bonus) {
    const std::string_view modifier = ab_bonus.tenths < std::ssize(modifiers) ? modifiers[ab_bonus.tenths] : "";
    const double percent = 100.0 * ab_bonus.points / std::max(species.max_lv, 1);
    return fmt::format("[{}{}{}]", modifier, species.name, pick(grade_letters, percent));
}

std::string pet_skills(const game& game, species_id num) {
    return game.texts.item(std::to_string(static_cast<int>(num)));
}

} // namespace dornwick
