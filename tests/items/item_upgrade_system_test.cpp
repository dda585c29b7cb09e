/*
 * Tests the upgrade panel through touches, and then the rules beneath it through direct calls. The
 * stage opens the panel on a piece, fills both slots and starts a try, whose result comes 110
 * frames later. The rules are split: refusal_of says whether a try is allowed, terms_of gives its
 * chance and cost, and try_upgrade changes the piece according to two given draws, so the bounds
 * can be tested without luck.
 */
#include "items/item_upgrade_system.h"

#include "items/item_stage.h"

namespace dornwick {

namespace {

// The panel open on item box 2, with both slots filled.
class upgrade_stage : public item_stage {
public:
    // The order matters: the half is switched before anything is given, since give lays items in
    // the current view, and the double tap opens the panel that on_panel needs for its position.
    upgrade_stage(const item_record& to_raise, const item_record& to_spend, whole count = 1) {
        piece = switch_half().give(to_raise);
        double_tap(*piece);
        drag(*piece, on_panel({17, 38}));
        slot_material(give(to_spend, count));
    }

    // Turns a place on the panel into a place on the screen, following the panel when it moves.
    // With the panel at 443, 216 and the view at 320, 180, the place 20, 65 is 143, 101 on the
    // screen.
    point on_panel(point place) { return the<item_upgrade_system>().position() + place - game().view; }
    void slot_material(get_item& material) { drag(material, on_panel({54, 38})); }
    stage& start() { return tap(on_panel({20, 65})); }
    upgrade_status status() { return static_cast<upgrade_status>(the<item_upgrade_system>().image_index); }

    // A handle, because the piece is made in the constructor's body and not before it.
    handle<get_item> piece;
};

constexpr item_record stones{item::strengthen_stone};

} // namespace

TEST(upgrade_panel, strengthens_after_110_frames_for_exactly_the_cost) {
    upgrade_stage play{sword_of(grade::rare), stones, 2};
    play.start();
    // This tap on the close button comes during the try and must not end it. The taps take frames
    // of their own, so fewer than 110 steps are left to wait.
    play.tap(play.on_panel({50, 65})).step(106);
    EXPECT_EQ(play.count<item_strengthen_effect>(), 1);
    EXPECT_EQ(play.piece->item_lv, 0);
    play.step();
    EXPECT_EQ(play.count<item_strengthen_effect>(), 0);
    EXPECT_EQ(play.piece->item_lv, 1);
    EXPECT_EQ(play.held(item::strengthen_stone), 1);
    EXPECT_TRUE(play.saved());

    // The second step costs 2 stones and one is left, so the try is refused and the stone stays.
    play.start().step(110);
    EXPECT_EQ(play.status(), upgrade_status::too_few_stones);
    EXPECT_EQ(play.held(item::strengthen_stone), 1);
    // The view stays on the lower half, as it can't be switched while the panel is open.
    EXPECT_EQ(play.switch_half().game().view.y, 180);
    EXPECT_EQ(play.tap(play.on_panel({50, 65})).count<item_upgrade_system>(), 0);
}

TEST(upgrade_panel, levels_a_piece_with_its_twin) {
    upgrade_stage play{sword_of(grade::magic, 3, 2), sword_of(grade::epic)};
    play.start().step(110);
    EXPECT_EQ(play.piece->record(), sword_of(grade::magic, 3, 3));
    // The piece itself; its twin was spent. The strengthening of 3 stays as it was, and just the
    // level rises.
    EXPECT_EQ(play.held(sword), 1);
    EXPECT_EQ(play.heard(sound::strengthen_success), 1);
}

TEST(upgrade_panel, a_material_swapped_in_during_a_try_must_fit_as_well) {
    upgrade_stage play{sword_of(grade::magic), stones};
    play.start();
    play.give(item::strengthen_stone);
    // The try began with stones that fit. The other piece of equipment is checked when the try
    // ends, so it is neither used nor spent.
    play.slot_material(play.give({.num = item::equipment(2), .ab_bonus = bonus::of(grade::legend)}));
    play.step(110);
    EXPECT_EQ(play.piece->record(), sword_of(grade::magic));
    EXPECT_EQ(play.held(item::equipment(2)), 1);
}

TEST(upgrade_panel, moves_with_the_finger_and_shields_what_lies_beneath) {
    upgrade_stage play{sword_of(grade::magic), stones};
    const point button = play.on_panel({20, 65});
    play.game().create<get_item>(play.game().view + button, item_record{item::event_coin});
    // The piece, the stones and the coin: had the double tap reached the single coin, it would be
    // gone.
    EXPECT_EQ(play.double_tap(button).count<get_item>(), 3);

    play.drag(play.on_panel({100, 5}), play.on_panel({60, 15}));
    // The drag went 40 to the left and 10 down, and the running effect moved along with the panel.
    EXPECT_EQ(play.the<item_upgrade_system>().position(), (point{443, 216}));
    EXPECT_EQ(play.the<item_strengthen_effect>().position(), (point{461, 255}));
}

TEST(upgrade_panel, leaves_what_lies_beneath_it_usable_but_beneath_its_buttons) {
    const struct {
        point on_panel;
        bool used;
    } cases[] = {{{20, 65}, false}, {{33, 59}, false}, {{88, 37}, true}, {{110, 70}, true}, {{36, 65}, true}};
    for (const auto& each : cases) {
        // A fresh stage for each place, so that a coin used or a try started in one case does not
        // affect the next.
        upgrade_stage play{sword_of(grade::magic), stones};
        const point place = play.on_panel(each.on_panel);
        play.game().create<get_item>(play.game().view + place, item_record{item::event_coin}, 2);
        play.double_tap(place);
        EXPECT_EQ(play.held(item::event_coin), each.used ? 1 : 2) << each.on_panel.x << "," << each.on_panel.y;
    }
}

TEST(upgrade_panel, a_double_tap_on_its_close_button_uses_nothing_that_it_uncovers) {
    item_stage play;
    const get_item& piece = play.switch_half().give(sword_of(grade::magic));
    // Lies exactly under the close button of the panel that opens on the piece.
    play.game().create<get_item>({528, 271}, item_record{item::event_coin}, 3);
    const point close = point{528, 271} - play.game().view;

    play.double_tap(piece).double_tap(close);
    EXPECT_EQ(play.count<item_upgrade_system>(), 0);
    EXPECT_EQ(play.held(item::event_coin), 3);
    play.double_tap(close);
    EXPECT_EQ(play.held(item::event_coin), 2);

    // Closed by a single tap, it leaves the next double tap there to the coin.
    play.double_tap(piece).tap(close);
    EXPECT_EQ(play.count<item_upgrade_system>(), 0);
    play.double_tap(close);
    EXPECT_EQ(play.held(item::event_coin), 1);

    // The second half of a double tap may come late, after a stall; a right click, a double tap in one press, is no
    // second half once they can't pair.
    const input both_pressed{.pointer = close, .first = {.pressed = true}, .second = {.pressed = true}};
    // After 25 frames the press still counts as the late second half of the closing tap, so the
    // coin is spared; after 30, further down, it is a double tap of its own and uses it.
    play.double_tap(piece).tap(close).step(25);
    play.game().run_frame(both_pressed);
    EXPECT_EQ(play.held(item::event_coin), 1);
    play.double_tap(piece).tap(close).step(30);
    play.game().run_frame(both_pressed);
    EXPECT_EQ(play.held(item::event_coin), 0);
}

TEST(upgrade, refuses_at_the_limits) {
    EXPECT_EQ(refusal_of(sword_of(grade::rare, 15), stones, 999), upgrade_status::at_limit);
    // The costs run 1, 2, 3, 5, 8, 12, 18, 27, 41, so a piece at 8 needs 41 stones.
    EXPECT_EQ(refusal_of(sword_of(grade::rare, 8), stones, 40), upgrade_status::too_few_stones);
    EXPECT_EQ(refusal_of(sword_of(grade::rare, 8), stones, 41), std::nullopt);
    EXPECT_EQ(refusal_of(sword_of(grade::rare, 0, 10), sword_of(grade::rare), 1), upgrade_status::at_limit);
    EXPECT_EQ(refusal_of(sword_of(grade::rare), {item::equipment(2)}, 1), upgrade_status::different_piece);
}

TEST(upgrade, each_strengthening_is_less_likely_and_half_as_dear_again) {
    // Half as much again in whole numbers, rounded up: 3 gives 10 / 2 = 5, and 5 gives 16 / 2 = 8.
    for (int item_lv = 0, cost = 1; item_lv < strengthen_max_lv; ++item_lv, cost = (3 * cost + 1) / 2) {
        const upgrade_terms terms = terms_of(sword_of(grade::rare, item_lv), stones);
        EXPECT_EQ(terms.success_rate, std::max(10, 100 - 10 * item_lv));
        EXPECT_EQ(terms.upgrade_cost, cost);
    }
}

TEST(upgrade, succeeds_fails_or_loses_a_step_right_at_the_bounds) {
    struct row {
        item_record before, material;
        double draw, second_draw;
        item_record after;
    };
    using enum grade;
    // Each row is copied, because try_upgrade changes the piece and the list's own elements are
    // const. At 9 the chance is 10, so a draw of 10 succeeds and 10.01 fails; a second draw up to
    // 30 then costs a step. In the last row even a draw of 0 does not raise the legend, and at
    // level 1 it has no step to lose.
    for (auto each : std::initializer_list<row>{
             {sword_of(rare, 9), stones, 10, 0, sword_of(rare, 10)},
             {sword_of(rare, 9), stones, 10.01, 30, sword_of(rare, 8)},
             {sword_of(rare, 9), stones, 10.01, 30.01, sword_of(rare, 9)},
             {sword_of(rare, 0, 2), sword_of(normal), 40, 0, sword_of(rare, 0, 3)},
             {sword_of(rare, 0, 2), sword_of(normal), 40.01, 0, sword_of(rare, 0, 1)},
             {sword_of(legend), sword_of(normal), 0, 0, sword_of(legend)},
         }) {
        try_upgrade(each.before, each.material, each.draw, each.second_draw);
        EXPECT_EQ(each.before, each.after);
    }
}

} // namespace dornwick
