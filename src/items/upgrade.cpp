/*
 * Works out the odds and costs of raising a piece and applies the outcome to it. refusal_of has to
 * be asked first, because try_upgrade only turns two percent draws into a result; it neither looks
 * at the limits nor spends the material.
 */
#include "items/upgrade.h"

#include <algorithm>

namespace dornwick {

namespace {

struct strengthening {
    int success_rate;
    int stones;
};

// By the current strengthen level.
constexpr std::array<strengthening, strengthen_max_lv + 1> strengthenings{{
    {100, 1},
    {90, 2},
    {80, 3},
    {70, 5},
    {60, 8},
    {50, 12},
    {40, 18},
    {30, 27},
    {20, 41},
    {10, 62},
    {10, 93},
    {10, 140},
    {10, 210},
    {10, 315},
    {10, 473},
    {0, 0},
}};

constexpr int loss_rate = 30;         // percent of the failures
constexpr int penalty_per_grade = 30; // for a twin of a lower grade

bool is_stones(const item_record& material) {
    return material.num == item::strengthen_stone;
}

int grade_number(const item_record& piece) {
    return static_cast<int>(piece.ab_bonus.grade());
}

} // namespace

upgrade_terms terms_of(const item_record& piece, const item_record& material) {
    if (is_stones(material)) {
        // The clamp keeps any level inside the table. At level 3 the row is 70 percent for 5
        // stones; level 15 has rate 0.
        const auto [rate, stones] = strengthenings[std::clamp(piece.item_lv, 0, strengthen_max_lv)];
        return {piece.item_lv, rate, stones, 0.05 * (piece.item_lv + 1) * grade_number(piece)};
    }
    const int level = piece.ab_bonus.points + 1;
    // A twin one grade lower gives 70 percent, three lower 10; four lower would be -20 and is
    // clamped to 0, a higher one to 100.
    const int rate = 100 - penalty_per_grade * (grade_number(piece) - grade_number(material));
    return {level, std::clamp(rate, 0, 100), 1, 0.01 * level};
}

std::optional<upgrade_status> refusal_of(const item_record& piece, const item_record& material, whole material_count) {
    if (is_stones(material)) {
        if (piece.item_lv >= strengthen_max_lv) return upgrade_status::at_limit;
        if (material_count < terms_of(piece, material).upgrade_cost) return upgrade_status::too_few_stones;
    } else {
        if (material.num != piece.num) return upgrade_status::different_piece;
        if (piece.ab_bonus.points >= ab_bonus_max_lv) return upgrade_status::at_limit;
    }
    return std::nullopt;
}

upgrade_status try_upgrade(item_record& piece, const item_record& material, double draw, double second_draw) {
    const int rate = terms_of(piece, material).success_rate;
    int& raised = is_stones(material) ? piece.item_lv : piece.ab_bonus.points;
    // At rate 0 even a draw of 0 must fail.
    if (rate > 0 && draw <= rate) {
        ++raised;
        return upgrade_status::success;
    }
    // At strengthen level 4, a draw of 61 misses the 60 percent; a second draw of up to 30 then
    // lowers it to 3. A value of 0 can't drop.
    if (second_draw > loss_rate || raised == 0) return upgrade_status::failure;
    --raised;
    return upgrade_status::step_lost;
}

} // namespace dornwick
