/*
 * Drags equipment onto grade and option stones and checks the changed piece, the stone spent and
 * the save. Using a stone arms it, and the drag of the piece onto it then does the work. The
 * chances are checked apart from the interface, by passing draws straight to the functions that
 * map them to a grade or a range of values.
 */
#include "items/stones.h"

#include "items/active_effect.h"
#include "items/item_stage.h"

#include <algorithm>

namespace dornwick {

TEST(stones, work_only_when_armed_and_the_piece_is_the_one_dragged) {
    item_stage play;
    auto& stone = play.give(item::legend_grade_stone, 2);
    auto& piece = play.give(sword_of(grade::rare, 12, 5));
    // Wrong twice: first the stone is not armed, then it is armed but is itself the thing dragged.
    // The frames in between give a mistaken effect time to show.
    play.drag(piece, stone).step(20);
    play.use(stone.num).drag(stone, piece).step(20);
    EXPECT_EQ(piece.record(), sword_of(grade::rare, 12, 5));
    EXPECT_FALSE(play.saved());

    // The stone is still armed from the use above, so no second use is needed.
    play.drag(piece, stone);
    EXPECT_EQ(piece.record(), sword_of(grade::legend, 12, 1));
    EXPECT_EQ(stone.item_num, 1);
    EXPECT_EQ(play.count<active_effect>(), 0);
    EXPECT_EQ(play.heard(sound::strengthen_success), 1);
    EXPECT_TRUE(play.saved());
}

TEST(stones, a_worse_grade_changes_nothing_but_spends_the_stone) {
    item_stage play;
    auto& piece = play.give(sword_of(grade::unique, 0, 5));
    auto& stone = play.give(item::plain_grade_stone);
    // By the bounds checked below, this stone gives one of three grades from magic upwards. They
    // all rank under unique, so the result does not hang on luck.
    play.use(stone.num).drag(piece, stone);
    EXPECT_EQ(piece.record(), sword_of(grade::unique, 0, 5));
    EXPECT_EQ(play.held(item::plain_grade_stone), 0);
}

TEST(stones, an_option_stone_rolls_a_row_for_each_grade_above_rare) {
    for (const auto& [quality, rows] : {std::pair{grade::magic, 0}, {grade::epic, 1}, {grade::legend, 3}}) {
        item_stage play;
        auto& piece = play.give(sword_of(quality));
        // The value 9999 lies far above the ranges checked for kind 1 below, so a new roll is not
        // mistaken for this row.
        constexpr option_row old_row{1, 9999};
        piece.add_ability[2] = old_row;
        auto& stone = play.give(item::option_stone);
        play.use(stone.num).drag(piece, stone);
        const auto fresh = [&](option_row row) { return row.kind != 0 && row != old_row; };
        EXPECT_EQ(std::ranges::count_if(piece.add_ability, fresh), rows);
        // An epic piece gets one new row, yet the old third row must go too. It stays only when
        // nothing is rolled, and even then the stone is spent.
        EXPECT_EQ(piece.add_ability[2] == old_row, rows == 0);
        EXPECT_EQ(play.held(item::option_stone), 0);
    }
}

TEST(stones, chances_are_right_at_their_bounds) {
    const auto expect_bounds = [](item_id stone, grade lowest, std::initializer_list<double> bounds) {
        // Counts grades as integers, so the enumerators must be consecutive from worst to best.
        // For the magic stone, 80 still gives magic and 80.01 the next grade; its four bounds
        // separate five grades.
        int below = static_cast<int>(lowest);
        for (const double bound : bounds) {
            EXPECT_EQ(static_cast<int>(grade_from_stone(stone, bound)), below);
            EXPECT_EQ(static_cast<int>(grade_from_stone(stone, bound + 0.01)), ++below);
        }
    };
    expect_bounds(item::magic_grade_stone, grade::magic, {80, 93.9, 98.9, 99.9});
    expect_bounds(item::rare_grade_stone, grade::rare, {69.5, 94.5, 99.5});
    expect_bounds(item::plain_grade_stone, grade::magic, {70, 97});

    // A draw on a bound belongs to the lower band: for kind 1, 40 gives 1 to 99, 70 gives 100 to
    // 199 and 70.01 gives 200 to 299. Other kinds have other ranges for the same draw.
    EXPECT_EQ(option_band(item::option_stone, 1, 40), (int_range{1, 99}));
    EXPECT_EQ(option_band(item::option_stone, 3, 40.01), (int_range{20, 39}));
    EXPECT_EQ(option_band(item::option_stone, 1, 70), (int_range{100, 199}));
    EXPECT_EQ(option_band(item::option_stone, 1, 70.01), (int_range{200, 299}));
    EXPECT_EQ(option_band(item::option_stone, 5, 90), (int_range{20, 29}));
    EXPECT_EQ(option_band(item::option_stone, 6, 90.01), (int_range{15, 25}));
    EXPECT_EQ(option_band(item::fine_option_stone, 2, 90.01), (int_range{60, 120}));
}

} // namespace dornwick
