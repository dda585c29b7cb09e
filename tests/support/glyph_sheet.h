// A surface that draws nothing, but notes where the glyphs of the sprite font and the pictures of a frame land.
#pragma once

#include "core/prelude.h"
#include "engine/canvas.h"

#include <vector>

namespace dornwick {

class glyph_sheet final : public surface {
public:
    struct glyph_drawn {
        rect ink;
        tint paint;
        double alpha;
    };
    struct picture_drawn {
        spr sprite;
        rect box;
    };

    void begin(const rect& /*view*/) override {}
    void picture(spr sprite, const rect& /*part*/, point at, const look& how) override {
        const rect box = rect::at(at - info(sprite).origin, info(sprite).size);
        if (sprite == spr::font_base) return glyphs.push_back({glyph_ink.moved(box.corner()), how.tint, how.alpha});
        pictures.push_back({sprite, box});
    }
    void fill(const rect& /*area*/, colour /*paint*/, double /*alpha*/, double /*corner_radius*/) override {}
    void glyph(char32_t /*code*/, point /*at*/, double /*scale*/, const tint& /*paint*/, double /*alpha*/) override {}
    double advance(char32_t /*code*/) override { return 6; }
    // Every glyph is about as wide as a digit of the real font.
    rect ink(spr /*sprite*/, int /*frame*/) override { return glyph_ink; }

    static constexpr rect glyph_ink{0, 1, 4, 7};
    std::vector<glyph_drawn> glyphs;
    std::vector<picture_drawn> pictures;
};

// Whether any two of the rectangles overlap by more than a rounding.
inline bool any_overlap(const std::vector<rect>& areas) {
    for (std::size_t i = 0; i < areas.size(); ++i) {
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
            if (areas[i].grown(-0.01).overlaps(areas[j])) return true;
        }
    }
    return false;
}

} // namespace dornwick
