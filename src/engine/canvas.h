// Drawing: what instances call, and the few primitives that a host provides for it. All in room coordinates.
#pragma once

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/geometry.h"

#include <string>
#include <string_view>

namespace engine {

// How a picture is shown: scaled and then turned about its origin. A negative scale mirrors it.
struct look {
    double frame = 0; // wraps round
    point scale{1, 1};
    double angle = 0;
    engine::tint tint{};
    double alpha = 1;
};

// The size of the typeface at scale 1, in view pixels: its em, and the distance between two lines.
constexpr double typeface_size = 12;
constexpr double typeface_line = 14;

// The port behind the canvas. Alphas are within (0, 1] and frames within the sprite's pictures.
class surface {
public:
    virtual ~surface() = default;

    // Starts a frame: clears to black and maps `view` onto the whole screen.
    virtual void begin(const rect& view) = 0;
    // Shows `part` of a picture, given from the top left of the sprite's box, with the sprite's origin at `at`.
    virtual void picture(spr sprite, const rect& part, point at, const look& how) = 0;
    virtual void fill(const rect& area, colour paint, double alpha, double corner_radius) = 0;
    // Shows one character of the typeface; `at` is the pen's x and the top of the line.
    virtual void glyph(char32_t code, point at, double scale, const tint& paint, double alpha) = 0;

    // How far the pen moves after a character at scale 1, the same at every window size.
    virtual double advance(char32_t code) = 0;
    // The bounds of what a frame shows, from the top left of the sprite's box.
    virtual rect ink(spr sprite, int frame) = 0;
};

// A sprite whose frames are the glyphs of `characters`, each as wide as its ink; or, without one, the typeface.
struct font {
    spr glyphs = no_sprite;
    std::string_view characters{};
    double gap = 0;
};

enum class align : std::uint8_t { left, centre, right };
enum class valign : std::uint8_t { top, middle, bottom };

struct text_style {
    engine::font font{};
    engine::tint tint{};
    engine::align align = align::left;
    engine::valign valign = valign::top;
    double scale = 1;
    double alpha = 1;
};

class canvas {
public:
    canvas(surface& target, const rect& view);

    void sprite(spr which, point at, const look& how = {});
    // Shows only `part` of the sprite's box, with the top left of that part at `corner`.
    void sprite_part(spr which, int frame, const rect& part, point corner, double alpha = 1);
    void fill(const rect& area, colour paint, double alpha = 1, double corner_radius = 0);
    void outline(const rect& area, colour paint);

    // "#" breaks a line. Each line is aligned by itself.
    void text(point at, std::string_view words, const text_style& style);
    // The same over four copies in another colour, each shifted by one pixel of the font.
    void outlined_text(point at, std::string_view words, const text_style& style, colour edge);
    // The widest line at scale 1.
    double text_width(std::string_view words, const font& face = {});

    // Inserts "#" so that no line of the typeface is wider than `width` at scale 1, even within a word, and keeps at
    // most `limit` characters. A blank at which a break falls is dropped.
    std::string text_auto_Line_down(std::string_view words, double width, std::size_t limit = std::string::npos);

private:
    double advance(char32_t code, const font& face);
    void glyph(char32_t code, point at, const text_style& style);

    surface& target_;
    rect view_;
};

} // namespace engine
