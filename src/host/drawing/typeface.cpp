#include "host/drawing/typeface.h"

#include <algorithm>

namespace host {

using namespace engine;

namespace {

constexpr int ruler_size = 1000; // the font's own units, so that no advance is rounded

TTF_Font* open_font(const std::filesystem::path& file) {
    TTF_Font* font = require(TTF_OpenFont(file.c_str(), ruler_size), "the font " + file.string() + " can't be read");
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

} // namespace

typeface::typeface(const std::filesystem::path& file)
    : library_(TTF_Init() == 0, TTF_Quit, "fonts can't be drawn"), ruler_(open_font(file)), brush_(open_font(file)) {}

double typeface::advance(char32_t code) {
    const auto [known, is_new] = advances_.try_emplace(code);
    if (is_new) {
        int units = 0;
        TTF_GlyphMetrics32(ruler_.get(), code, nullptr, nullptr, nullptr, nullptr, &units);
        known->second = static_cast<double>(units) / ruler_size;
    }
    return known->second;
}

typeface::glyph typeface::rasterise(char32_t code, int size) {
    TTF_SetFontSize(brush_.get(), size);
    SDL_Surface* drawn = TTF_RenderGlyph32_Blended(brush_.get(), code, {255, 255, 255, 255});
    bitmap pixels = drawn ? bitmap{drawn} : bitmap{1, 1}; // a character without width can't be rendered

    // The bitmap starts at the pen and at the font's ascent, unless the glyph reaches beyond them.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(brush_.get(), code, &left, nullptr, nullptr, &top, nullptr);
    const double em = size;
    const rect area = rect::at({std::min(left, 0) / em, -std::max(top, TTF_FontAscent(brush_.get())) / em},
                               {pixels.width() / em, pixels.height() / em});
    return {std::move(pixels), area};
}

} // namespace host
