/*
 * Arms stones and spends them on equipment. An armed stone carries an active_effect in
 * item_active, which serves as the flag; apply_armed_stones looks for a dragged piece touching
 * each armed stone and hands the pair to apply, which rerolls the options or the grade. The
 * chances sit in functions that turn a given draw into a result without touching the game.
 */
#include "items/stones.h"

#include "core/game.h"
#include "items/active_effect.h"
#include "items/get_item.h"
#include "items/loot.h"

namespace dornwick {

namespace {

constexpr auto magic_stone_grades = std::to_array<share<grade>>(
    {{grade::magic, 80}, {grade::rare, 13.9}, {grade::epic, 5}, {grade::unique, 1}, {grade::legend, 0.1}});
constexpr auto rare_stone_grades =
    std::to_array<share<grade>>({{grade::rare, 69.5}, {grade::epic, 25}, {grade::unique, 5}, {grade::legend, 0.5}});
constexpr auto plain_stone_grades =
    std::to_array<share<grade>>({{grade::magic, 70}, {grade::rare, 27}, {grade::epic, 3}});

constexpr auto band_chances = std::to_array<share<int>>({{0, 40}, {1, 30}, {2, 20}, {3, 10}});

// How wide the three lower bands of an option's kind are. The top band is two of these wide, or three with a fine
// stone.
constexpr std::array<int, option_kinds> band_widths{100, 20, 20, 10, 10, 5, 5, 5, 5, 5};

// A grade that is no worse replaces the old one, and the piece starts again from level 1.
void regrade(item_record& piece, grade drawn) {
    // A worse draw leaves the piece as it was, though apply spends the stone all the same.
    if (piece.ab_bonus.grade() <= drawn) piece.ab_bonus = bonus::of(drawn);
}

// Epic has one row, unique two, legend three.
void roll_options(item_record& piece, item_id stone, random_source& random) {
    const int rows = static_cast<int>(piece.ab_bonus.grade()) - static_cast<int>(grade::rare);
    if (rows <= 0) return;
    piece.add_ability = {};
    for (int row = 0; row < rows; ++row) {
        // Each row draws its kind on its own, so two rows may get the same one.
        const int kind = random.between(1, option_kinds);
        piece.add_ability[row] = {kind, random.within(option_band(stone, kind, random.percent()))};
    }
}

void apply(get_item& stone, get_item& piece) {
    auto& game = stone.game();
    // Disarms the stone before it is spent; what is left of a stack must be armed again for the
    // next piece.
    toggle_stone(stone);
    if (stone.num == item::option_stone || stone.num == item::fine_option_stone) {
        roll_options(piece, stone.num, game.random);
    } else {
        regrade(piece, grade_from_stone(stone.num, game.random.percent()));
    }
    stone.take();
    game.play(sound::strengthen_success);
    game.save_system();
}

} // namespace

void toggle_stone(get_item& stone) {
    if (stone.item_active) return stone.item_active->destroy();
    stone.item_active = stone.game().create<active_effect>(stone.position(), stone);
}

void apply_armed_stones(game& game) {
    if (!game.pointer().held || game.popup_open()) return;
    for (auto& stone : game.all<get_item>()) {
        if (!stone.item_active) continue;
        auto* piece = game.all<get_item>().find(
            [&](const get_item& each) { return each.scr_drag && each.is_equipment() && each.touches(stone); });
        if (piece) apply(stone, *piece);
    }
}

grade grade_from_stone(item_id stone, double draw) {
    if (stone == item::magic_grade_stone) return random_many_var(magic_stone_grades, draw);
    if (stone == item::rare_grade_stone) return random_many_var(rare_stone_grades, draw);
    if (stone == item::plain_grade_stone) return random_many_var(plain_stone_grades, draw);
    // Every other number gives legend, so a new grade stone needs its own line above.
    return grade::legend;
}

int_range option_band(item_id stone, int kind, double draw) {
    const int width = band_widths[kind - 1];
    const int band = random_many_var(band_chances, draw);
    // Kind 2 has width 20: band 1 gives 20 to 39, band 3 gives 60 to 100, or 60 to 120 with a fine
    // stone.
    if (band == band_chances.back().value) return {band * width, (stone == item::fine_option_stone ? 6 : 5) * width};
    // Band 0 starts at 1, so no option is worth 0.
    return {std::max(1, band * width), (band + 1) * width - 1};
}

} // namespace dornwick
