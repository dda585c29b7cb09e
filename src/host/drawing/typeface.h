// The game's one outline font: measured once for all sizes, rasterised for each.
#pragma once

#include "host/drawing/bitmap.h"

#include <SDL_ttf.h>

#include <unordered_map>

namespace host {

class typeface {
public:
    struct glyph {
        bitmap pixels;
        engine::rect area; // in ems, from the pen's place on the baseline
    };

    explicit typeface(const std::filesystem::path& file);

    // In ems.
    double advance(char32_t code);
    // White, with an em of `size` pixels.
    glyph rasterise(char32_t code, int size);

private:
    started library_;
    owned<TTF_Font, TTF_CloseFont> ruler_;
    owned<TTF_Font, TTF_CloseFont> brush_;
    std::unordered_map<char32_t, double> advances_;
};

} // namespace host
