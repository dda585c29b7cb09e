#include "units/gauges.h"

#include "support/glyph_sheet.h"
#include "units/test_species.h"

#include <algorithm>

namespace dornwick {
namespace {

// The glyphs of the labels over the field, below the top bar.
std::vector<rect> labels_drawn(stage& play) {
    glyph_sheet sheet;
    play.game().draw(sheet);
    std::vector<rect> labels;
    for (const auto& glyph : sheet.glyphs) {
        if (glyph.ink.top > 30) labels.push_back(glyph.ink);
    }
    return labels;
}

TEST(gauges, each_label_of_a_crowd_reads_and_one_that_stands_apart_stays_where_it_was) {
    unit_stage play;
    std::vector<unit_pet*> crowd;
    for (int level = 10; level < 16; ++level) crowd.push_back(&play.pet({pup, level}));
    const auto& apart = play.pet({pup, 7}, 250);
    play.step(45); // until the numbers of their first heal are gone
    // The others stand apart, where there is room.
    const auto gather = [&](int together) {
        constexpr std::array room{20, 60, 170, 210, 290, 130};
        for (int i = 0; i < std::ssize(crowd); ++i) crowd[i]->x = i < together ? 100 + 3 * i : room[i - together];
        return labels_drawn(play);
    };
    const auto of_the_one_apart = [](std::vector<rect> labels) {
        std::erase_if(labels, [](const rect& ink) { return ink.left < 230 || ink.left > 270; });
        return labels;
    };

    const auto spread_out = gather(0);
    ASSERT_EQ(of_the_one_apart(spread_out).size(), 3);
    for (const int together : {2, 6}) {
        const auto drawn = gather(together);
        EXPECT_FALSE(any_overlap(drawn)) << together;
        EXPECT_EQ(of_the_one_apart(drawn), of_the_one_apart(spread_out)) << together;
    }
    EXPECT_EQ(gather(2).size(), spread_out.size()); // the one behind is lifted clear, not left out

    // Its bar stands where it always has: centred over the sprite, 6 pixels above it.
    glyph_sheet sheet;
    play.game().draw(sheet);
    const point bar_corner{apart.x - info(spr::hp_stick).size.x / 2, apart.y - apart.origin().y - 6};
    EXPECT_TRUE(std::ranges::any_of(sheet.pictures, [&](const glyph_sheet::picture_drawn& drawn) {
        return drawn.sprite == spr::hp_stick && drawn.box.corner() == bar_corner - info(spr::hp_stick).origin;
    }));
}

} // namespace
} // namespace dornwick
