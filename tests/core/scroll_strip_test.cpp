/*
 * Drives a scrolling strip of cells by finger and reads back its offset and the cell that a tap
 * chose. A press inside the strip takes hold of it, and moving shifts pos_x between 0 and a
 * negative end. The release can fling the strip or, after a short tap, leave a cell for
 * take_tapped_cell to hand over.
 */
#include "core/scroll_strip.h"

#include "support/stage.h"

namespace dornwick {

namespace {

scroll_x& lay_strip(stage& play, int cells) {
    auto& strip = play.enter(room_id::normal).game().create<scroll_x>({}, card_strip);
    strip.show(spr::costume_icons, cells);
    return strip;
}

} // namespace

TEST(scroll_strip, drags_only_from_inside_and_no_further_than_its_ends) {
    village_stage play;
    auto& strip = lay_strip(play, 12);
    play.drag({200, 59}, {100, 59});
    EXPECT_EQ(strip.pos_x(), 0);
    // Height 59 missed the strip, but 58 is inside, and once held it follows a finger that leaves
    // it: 50 and then 20 make -70.
    play.drag({280, 58}, {230, 90}).drag({200, 30}, {180, 30});
    EXPECT_EQ(strip.pos_x(), -70);
    play.drag({200, 30}, {0, 30});
    EXPECT_EQ(strip.pos_x(), -120);
    EXPECT_FALSE(strip.take_tapped_cell());

    strip.show(spr::costume_icons, 5);
    play.drag({200, 30}, {100, 30});
    EXPECT_EQ(strip.pos_x(), 0);
}

TEST(scroll_strip, a_fling_starts_at_twice_the_average_speed_and_any_press_stops_it) {
    village_stage play;
    auto& strip = lay_strip(play, 60);
    play.finger().press({200, 30});
    play.finger().move({105, 30});
    play.step(8).game().run_frame({.pointer = {100, 30}, .first = {.released = true}});
    // The finger covered 100 in 10 frames, so the fling starts at 20 and is divided by 1.15 each
    // frame. On the release frame this step takes the place of the drag's last 5.
    EXPECT_DOUBLE_EQ(strip.pos_x(), -95 - 20 / 1.15);
    play.step();
    const double reached = strip.pos_x();
    EXPECT_DOUBLE_EQ(reached, -95 - 20 / 1.15 - 20 / 1.15 / 1.15);
    play.tap({10, 170}).step(5);
    EXPECT_EQ(strip.pos_x(), reached);
}

TEST(scroll_strip, a_short_tap_reports_the_cell_under_the_release) {
    village_stage play;
    auto& strip = lay_strip(play, 5);
    play.drag({40, 30}, {38, 30});
    EXPECT_FALSE(strip.take_tapped_cell());

    strip.show(spr::costume_icons, 12);
    play.drag({145, 30}, {100, 30}).tap({100, 30});
    EXPECT_EQ(strip.take_tapped_cell(), 4);
    play.drag({103, 30}, {100, 30});
    // Taking the 4 cleared it, and a slide of 3 is too long for a tap.
    EXPECT_FALSE(strip.take_tapped_cell());
}

TEST(scroll_strip, the_tap_that_closes_a_popup_chooses_no_cell) {
    village_stage play;
    auto& strip = lay_strip(play, 5);
    play.game().m_s(message::notice, {});
    EXPECT_FALSE(play.step().tap({100, 30}).asking());
    EXPECT_FALSE(strip.take_tapped_cell());
}

TEST(scroll_strip, the_upright_twin_follows_the_fingers_height) {
    village_stage play;
    const strip_layout column{.window = {40, 20, 70, 120}, .cell = {30, 36}, .draw_gap = 4};
    auto& strip = play.enter(room_id::normal).game().create<scroll_y>({}, column);
    strip.show(spr::costume_icons, 16);
    // The finger's 10 sideways count for nothing, and its 60 upwards become -60.
    play.drag({50, 110}, {60, 50}).tap({50, 40});
    EXPECT_EQ(strip.pos_x(), -60);
    EXPECT_EQ(strip.take_tapped_cell(), 3);
}

} // namespace dornwick
