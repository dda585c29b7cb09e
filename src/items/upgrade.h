// The rules of raising equipment: stones strengthen a piece, and a twin of it raises its level.
#pragma once

#include "core/records.h"

namespace dornwick {

constexpr int strengthen_max_lv = 15;
constexpr int ab_bonus_max_lv = 9; // level 10

struct upgrade_terms {
    int step = 0;                // the value to be raised, as the player sees it
    int success_rate = 0;        // percent
    int upgrade_cost = 0;        // how much of the material a try spends
    double upgrade_multiple = 0; // the share of the base stats that the raised value will add
};

// Each is also the frame of the panel that tells of it.
enum class upgrade_status : std::uint8_t {
    idle,
    success,
    failure,
    step_lost,
    at_limit,
    stones_slotted,
    twin_slotted,
    too_few_stones,
    different_piece,
};

// The material is a stack of strengthen stones or a piece of equipment.
upgrade_terms terms_of(const item_record& piece, const item_record& material);
// Why a try may not start; nothing when it may.
std::optional<upgrade_status> refusal_of(const item_record& piece, const item_record& material, whole material_count);
// Changes the piece. The second draw decides whether a failure also costs a step.
upgrade_status try_upgrade(item_record& piece, const item_record& material, double draw, double second_draw);

} // namespace dornwick
