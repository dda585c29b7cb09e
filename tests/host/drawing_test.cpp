/*
 * Paints small test pictures and reads the pixels back, once with the processor and once with the
 * graphics card. The fixture builds a scratch folder, files, screen and page in that order, each
 * from the one before; paint then supplies the swatch, and a test draws it and examines the red
 * channel. Expected positions are view coordinates times four. The remaining tests compare the two
 * painters with each other and check the texture cache and the letterbox.
 */
#include "assets/names.h"
#include "host/drawing/hidden_screen.h"
#include "support/scratch_folder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace host {
namespace {

using namespace engine;

constexpr rect view{0, 0, 320, 180};   // four pixels of the screen to one of the view
constexpr spr swatch = spr::font_base; // 8 by 8, with its origin at the top left
constexpr int swatch_frame = 3;
constexpr bitmap::pixel solid{255, 255, 255, 255};

class drawing : public testing::TestWithParam<painted_by> {
protected:
    // Links the shipped typeface into an otherwise empty root, so that text works while the
    // pictures come from paint.
    static shipped_files only_a_typeface(const std::filesystem::path& root) {
        create_directory(root / "art");
        create_symlink(shipped_files{}.typeface(), root / "typeface.ttf");
        return shipped_files{root};
    }

    // The swatch's picture, at eight texels to a view pixel: white wherever the test holds, within its box.
    void paint(const std::function<bool(int x, int y)>& inked) const {
        // The 64 texels of the box plus a clear margin of 16 on every side.
        bitmap picture{96, 96};
        const bitmap blank{96, 96};
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) picture.at(16 + x, 16 + y) = inked(x, y) ? solid : bitmap::pixel{};
        }
        // The other frames are blank, so drawing the wrong one would show up as missing ink.
        for (int frame = 0; frame < info(swatch).frames; ++frame) {
            IMG_SavePNG(frame == swatch_frame ? picture.surface() : blank.surface(),
                        files.picture(swatch, frame).c_str());
        }
    }

    // The least and the most red within an area of the screen.
    std::pair<int, int> red_range(const SDL_Rect& area) {
        const bitmap shown = screen.pixels();
        int least = 255;
        int most = 0;
        for (int y = area.y; y < area.y + area.h; ++y) {
            for (int x = area.x; x < area.x + area.w; ++x) {
                least = std::min<int>(least, shown.at(x, y).r);
                most = std::max<int>(most, shown.at(x, y).r);
            }
        }
        return {least, most};
    }

    // These members are initialised in this order, and each needs the one above it.
    scratch_folder folder;
    shipped_files files = only_a_typeface(folder.path);
    hidden_screen screen{files, GetParam()};
    canvas page{screen.surface(), view};
};

TEST_P(drawing, leaves_no_dark_fringe_on_a_light_ground) {
    paint([](int x, int y) { return x + y > 20 && x < 50; });
    page.fill(view, white);
    // The sprites stand at x 40.1, 70.1 and 100.1.
    for (double x = 10.1; const double scale : {0.3, 1.0, 3.7}) {
        page.sprite(swatch, {x += 30, 50.3}, {.frame = swatch_frame, .scale = {scale, scale}, .angle = 20});
    }
    // The clear texels are black underneath. If their colour bled into the edges, white on white
    // would turn grey; 253 leaves room for rounding.
    EXPECT_GE(red_range({0, 0, 1280, 720}).first, 253);
}

TEST_P(drawing, shrinks_fine_detail_to_an_even_shade_wherever_it_stands) {
    // Half the columns are white, so an even shade is about 128. At half size a screen pixel spans
    // four texels, and picking single ones would give stripes.
    paint([](int x, int /*y*/) { return x % 2 == 0; });
    page.sprite(swatch, {10, 10}, {.frame = swatch_frame, .scale = {0.5, 0.5}});
    page.sprite(swatch, {10.06, 13}, {.frame = swatch_frame, .scale = {0.45, 0.45}});
    // Both areas keep clear of the edges. The first sprite covers rows 40 to 56 and the second
    // starts at row 52, so each area lies where just one of them is drawn.
    for (const SDL_Rect inside : {SDL_Rect{43, 42, 9, 8}, SDL_Rect{43, 58, 9, 6}}) {
        const auto [least, most] = red_range(inside);
        EXPECT_GT(least, 120);
        EXPECT_LT(most, 136);
    }
}

TEST_P(drawing, places_between_pixels_tints_by_corner_and_measures_ink_in_fractions) {
    paint([](int x, int /*y*/) { return x >= 2 && x < 28; });
    // A rect holds edges, not sizes: texels 2 to 28 at eight to a pixel run from 0.25 to 3.5.
    EXPECT_EQ(screen.surface().ink(swatch, swatch_frame), (rect{0.25, 0, 3.5, 8}));
    page.sprite(swatch, {10.125, 10}, {.frame = swatch_frame});
    page.sprite(swatch, {20, 10}, {.frame = swatch_frame, .tint = {white, black}});
    const bitmap shown = screen.pixels();
    // The ink starts at (10.125 + 0.25) * 4 = 41.5, so column 41 is half covered and column 42
    // fully.
    EXPECT_NEAR(shown.at(41, 50).r, 128, 4);
    EXPECT_EQ(shown.at(42, 50).r, 255);
    // The tint runs from white at the top to black at the bottom. Row 48 has its centre 8.5 / 32
    // of the way down, which leaves 0.73 * 255 = 187.
    EXPECT_NEAR(shown.at(86, 48).r, 187, 4);
    EXPECT_NEAR(shown.at(86, 64).r, 60, 4);
}

TEST_P(drawing, rounds_corners_with_a_soft_edge) {
    page.fill({10, 10, 50, 30}, white, 0.5, 5);
    const bitmap shown = screen.pixels();
    EXPECT_EQ(shown.at(42, 42).r, 0);
    // This pixel lies right on the arc, so it must be neither empty at 0 nor full at 128. The wide
    // tolerance allows for different ways of softening.
    EXPECT_NEAR(shown.at(46, 45).r, 64, 50);
    // At half opacity, a pixel covered twice would come out near 191 and a missed one at 0.
    const auto [least, most] = red_range({60, 41, 120, 78}); // no triangle covers another's pixel or misses one
    EXPECT_EQ(least, most);
    EXPECT_NEAR(most, 128, 1);
}

TEST_P(drawing, keeps_text_within_its_measured_width_and_its_line) {
    const int width = static_cast<int>(page.text_width("돈윅 Quijk") * 4);
    page.text({10, 10}, "돈윅 Quijk", {});
    EXPECT_EQ(red_range({40, 40, 12, 56}).second, 255);
    // Ink in the last 12 columns shows that the measured width is not too generous.
    EXPECT_EQ(red_range({28 + width, 40, 12, 56}).second, 255);
    // Blacks out the measured box plus one view pixel on the right. Any text outside it would
    // still be lit.
    page.fill({10, 10, 11 + width / 4.0, 10 + typeface_line}, black);
    EXPECT_EQ(red_range({0, 0, 1280, 720}).second, 0);
}

TEST_P(drawing, shrinks_a_picture_that_is_too_wide_for_the_graphics_chip) {
    bitmap picture{screen.painted().longest_stamp_side(), 1}; // too wide once it has its clear rim
    std::fill_n(&picture.at(0, 0), picture.width(), solid);

    const texture made = make_texture(screen.painted(), picture, view);
    EXPECT_TRUE(made.pixels);
    // The texture has fewer texels, but the area it covers must stay as wide as the view.
    EXPECT_NEAR(made.area.width(), view.width(), 1);
}

INSTANTIATE_TEST_SUITE_P(, drawing, testing::Values(painted_by::processor, painted_by::graphics_card),
                         [](const auto& run) { return run.param == painted_by::processor ? "cpu" : "gpu"; });

// Turned, mirrored, shrunk to nothing, blown up, shaded, faint, and over every edge of the screen.
bitmap medley(painted_by by) {
    hidden_screen screen{{}, by};
    canvas page{screen.surface(), view};
    page.sprite(spr::back_title, {0, 0});
    page.sprite(spr::floor_normal, {160.1, 180});
    page.sprite(spr::app_icon, {100, 90}, {.scale = {40, 40}, .angle = 5, .alpha = 0.2});
    point at{-3.3, -2.1};
    // Negative scales mirror the picture sideways only, since the height uses the absolute value.
    // The walk starts beyond the top left corner and ends near the bottom right one at 312.4, 175.
    for (double angle = 0; const double scale : {1.0, 0.0, 1e-4, -0.3, 0.5, -1.0, 1.7, 1.0}) {
        page.sprite(spr::app_icon, at, {.scale = {scale, std::abs(scale)}, .angle = angle, .tint = {white, red}});
        page.text(at, "돈윅", {.tint = {yellow, red}, .alpha = 0.7});
        at = at + point{45.1, 25.3};
        angle += 45;
    }
    page.fill({-5, 120, 90, 200}, white, 0.4, 6);
    page.fill({250, -5, 400, 40}, red, 0.4);
    return screen.pixels();
}

TEST(drawing_by_processor, matches_the_graphics_card) {
    const bitmap ours = medley(painted_by::processor);
    const bitmap theirs = medley(painted_by::graphics_card);
    int unlike = 0;
    for (int y = 0; y < ours.height(); ++y) {
        for (int x = 0; x < ours.width(); ++x) {
            const auto a = ours.at(x, y);
            const auto b = theirs.at(x, y);
            // Adds 1 for a pixel whose worst channel differs by more than 8.
            unlike += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 8;
        }
    }
    EXPECT_LT(unlike, 500); // they soften an edge differently
}

TEST(texture_cache, lets_the_oldest_go_but_never_what_is_on_screen) {
    texture_cache cache;
    std::string made;
    for (const std::string_view shown : {"a", "b", "a", "c", "a", "b", "abc", "abc"}) {
        cache.begin_frame(200);
        for (const char picture : shown) {
            cache.get({.picture = "", .number = picture}, [&] {
                made += picture;
                // A cost of 100 against the 200 given to begin_frame: two textures fit.
                return texture{nullptr, {}, 100};
            });
        }
    }
    // c pushes out b, which was used longer ago than a; then b pushes out c. The frame "abc" makes
    // c again and keeps all three although they cost 300, so the last frame makes nothing.
    EXPECT_EQ(made, "abcbc");
}

TEST(letterbox, centres_the_view_between_black_bars) {
    // The view needs 1000 * 180 / 320 = 562.5 rows, leaving 218.75 above; both edges are rounded
    // down.
    EXPECT_EQ(letterbox({1000, 1000}, {320, 180}), (rect{0, 218, 1000, 781}));
    EXPECT_EQ(letterbox({2000, 720}, {640, 360}), (rect{360, 0, 1640, 720}));
}

} // namespace
} // namespace host
