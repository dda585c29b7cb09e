// The top bar's numbers as they come out in the real art.
#include "core/fonts.h"
#include "frame/top_bar/widgets.h"
#include "host/drawing/hidden_screen.h"
#include "support/stage.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace dornwick {
namespace {

// Draws nothing, but notes how far right each glyph of the widgets' font reaches.
class column_sheet final : public surface {
public:
    explicit column_sheet(surface& real) : real_(real) {}

    void begin(const rect& /*view*/) override {}
    void picture(spr sprite, const rect& /*part*/, point at, const look& how) override {
        if (sprite != font_maker_ext_kov_icon.glyphs) return;
        const rect drawn = real_.ink(sprite, static_cast<int>(how.frame));
        reach = std::max(reach, at.x + (drawn.right - info(sprite).origin.x) * how.scale.x);
    }
    void fill(const rect& /*area*/, colour /*paint*/, double /*alpha*/, double /*corner_radius*/) override {}
    void glyph(char32_t /*code*/, point /*at*/, double /*scale*/, const tint& /*paint*/, double /*alpha*/) override {}
    double advance(char32_t code) override { return real_.advance(code); }
    rect ink(spr sprite, int frame) override { return real_.ink(sprite, frame); }

    double reach = 0;

private:
    surface& real_;
};

TEST(top_bar, the_largest_gold_stays_on_the_screen_and_every_number_in_its_column) {
    village_stage play;
    play.state().gold = 999'999'999'999;
    play.step(2);

    host::hidden_screen screen;
    column_sheet sheet{screen.surface()};
    canvas page{sheet, play.game().view_area()};
    std::vector<const widget*> widgets;
    for (const widget& each : play.game().all<widget>()) widgets.push_back(&each);
    std::ranges::sort(widgets, {}, [](const widget* each) { return each->x; });
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        sheet.reach = 0;
        widgets[i]->draw(page);
        const double limit = i + 1 < widgets.size() ? widgets[i + 1]->box().left : play.game().view_area().right;
        EXPECT_GT(sheet.reach, widgets[i]->x) << widgets[i]->type_name();
        EXPECT_LE(sheet.reach, limit) << widgets[i]->type_name();
    }
}

} // namespace
} // namespace dornwick
