/*
 * Checks where the canvas puts glyphs and pictures by drawing on a surface that paints nothing and
 * records the places and frames it is given. Because that surface answers with fixed widths, the
 * expected places can be worked out by hand.
 */
#include "engine/canvas.h"

#include "assets/names.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

// Every character of its typeface is 10 wide, and every sprite glyph 3.
struct ruled_surface final : surface {
    void begin(const rect& /*view*/) override {}
    void picture(spr /*sprite*/, const rect& /*part*/, point at, const look& how) override {
        places.push_back(at);
        frames.push_back(how.frame);
    }
    void fill(const rect& /*area*/, colour /*paint*/, double /*alpha*/, double /*corner_radius*/) override {}
    void glyph(char32_t /*code*/, point at, double /*scale*/, const tint& /*paint*/, double /*alpha*/) override {
        places.push_back(at);
    }
    double advance(char32_t /*code*/) override { return 10; }
    rect ink(spr /*sprite*/, int /*frame*/) override { return {0, 0, 3, 8}; }

    std::vector<point> places;
    std::vector<double> frames;
};

constexpr rect view{0, 0, 320, 180};

TEST(canvas, wraps_before_the_first_character_that_would_overflow) {
    // Three characters fit into 30. A space at the break gives way to the #, but a second one
    // moves on to the next line. A # in the text starts the count again, the 8 ends the long text
    // after eight letters, and each byte of a broken character counts as one.
    const std::pair<const char*, const char*> cases[] = {
        {"가나다라마", "가나다#라마"}, {"abc d", "abc#d"}, {"abc  d", "abc# d"},
        {"ab#cdef", "ab#cde#f"},       {"abc#d", "abc#d"}, {"abcdefghijkl", "abc#def#gh"},
        {"ab\xEA\xB0", "ab\xEA#\xB0"},
    };
    ruled_surface paper;
    canvas screen{paper, view};
    for (const auto& [text, wrapped] : cases) EXPECT_EQ(screen.text_auto_Line_down(text, 30, 8), wrapped);
}

TEST(canvas, centres_each_line_by_itself) {
    ruled_surface paper;
    canvas{paper, view}.text({100, 50}, "ab#c", {.align = align::centre, .valign = valign::middle, .scale = 0.5});
    // At half scale ab is 10 wide and starts at 95, while c is 5 wide and starts at 97.5.
    EXPECT_THAT(paper.places, ElementsAre(point{95, 43}, point{100, 43}, point{97.5, 50}));
}

TEST(canvas, a_sprite_font_spaces_its_glyphs_by_their_ink) {
    ruled_surface paper;
    canvas{paper, view}.text({100, 0}, "ca", {.font = {spr::font_base, "abc", 1}, .align = align::right});
    EXPECT_THAT(paper.frames, ElementsAre(2, 0));
    // Two glyphs of 3 and a gap of 1 make 7, so the text starts at 93 and ends at 100, with no gap
    // after the last glyph.
    EXPECT_THAT(paper.places, ElementsAre(point{93, 0}, point{97, 0}));
}

TEST(canvas, a_creature_lunges_the_way_it_faces_with_its_one_picture) {
    ruled_surface paper;
    canvas screen{paper, view};
    screen.sprite(spr::unit_att_a_6, {100, 100}, {.frame = 1.5});
    screen.sprite(spr::unit_att_a_6, {100, 100}, {.frame = 1.5, .scale = {-1, 1}});

    // With one picture, frame 1.5 is drawn as frame 0, and the lunge is a shift instead, mirrored
    // along with the scale.
    EXPECT_THAT(paper.frames, ElementsAre(0, 0));
    EXPECT_GT(paper.places[0].x, 104);
    EXPECT_NEAR(paper.places[0].x - 100, 100 - paper.places[1].x, 1e-9);
}

} // namespace
} // namespace engine
