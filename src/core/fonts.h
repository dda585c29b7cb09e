// The typeface and the five sprite fonts.
#pragma once

#include "core/prelude.h"
#include "engine/canvas.h"

namespace dornwick {

// Drawn at half size everywhere but in the title room.
constexpr font font2{};

constexpr font font_spr_base{spr::font_base, "0123456789abcdefghijklmnopqrstuvwxyz+-*/=%.!:A", 0};
constexpr font font_maker_ext_kov{spr::font_maker_ext_kov, "0123456789/.%$+*^><{}_()=-\\", 1};
// Its punctuation is the icons of the stats.
constexpr font font_maker_ext_kov_icon{spr::font_maker_ext_kov_icon, "0123456789/.%$+*^><{}_()=-\\!", 1};
constexpr font font_maker_ext_kov_clock{spr::font_maker_ext_kov_clock, "0123456789/.:", 1};
constexpr font font_maker_ext_kov_clock_boss{spr::font_maker_ext_kov_clock_boss, "0123456789:/.*]'", 1};

constexpr text_style centred(const font& face, tint paint = white, double scale = 1) {
    return {.font = face, .tint = paint, .align = align::centre, .valign = valign::middle, .scale = scale};
}

// Starts at its point, which is level with its middle.
constexpr text_style label(const font& face, tint paint = white, double scale = 1) {
    return {.font = face, .tint = paint, .valign = valign::middle, .scale = scale};
}

// Running text in the typeface, from its top left corner.
constexpr text_style prose(tint paint = white, double scale = 0.5) {
    return {.font = font2, .tint = paint, .scale = scale};
}

// Minutes and seconds as the game's countdowns show them, without leading zeros: 125 is "2:5".
inline std::string clock_text(whole seconds) {
    return std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60);
}

} // namespace dornwick
