/*
 * Turns sprites, boxes and text in room coordinates into the primitives of a surface. Constructing
 * a canvas starts the frame, after which sprite and fill pass on only what may touch the view.
 * Characters of a sprite font go back through sprite, while those of the typeface go to the
 * surface's own glyph. Text is placed with advance, the measure that text_width also uses, so
 * alignment agrees with what is drawn.
 */
#include "engine/canvas.h"

#include "engine/strings.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

namespace {

constexpr char line_break = '#';
constexpr double blank_width = 3; // of a character that a sprite font lacks

// floor brings negative frames into range too: frame -1 of 4 gives -1 - 4 * -1 = 3. The number of
// frames must be above 0.
double wrapped(double frame, int frames) {
    return frame - frames * std::floor(frame / frames);
}

// The list is searched byte by byte, so a code from 0x80 up is never looked up and counts as
// lacking.
std::optional<int> glyph_frame(char32_t code, const font& face) {
    const auto place = code < 0x80 ? face.characters.find(static_cast<char>(code)) : std::string_view::npos;
    if (place == std::string_view::npos) return std::nullopt;
    return static_cast<int>(place);
}

// 0, a half or 1: how much of a text lies before the point it is aligned to.
double share_before(auto alignment) {
    return static_cast<int>(alignment) / 2.0;
}

// Moves and bends a creature's one drawing into the pose of its frame.
void strike_pose(const sprite_info& sprite, point& at, look& how) {
    const pose now = pose_of(sprite.gait, sprite.action, how.frame / sprite.frames);
    // A mirrored creature leans the other way, so that it still tips towards the side it faces.
    const double tilt = how.scale.x < 0 ? -now.tilt : now.tilt;
    // The distance from the sprite's origin down to the bottom of its box, as drawn.
    const double legs = (sprite.size.y - sprite.origin.y) * how.scale.y;
    // A tilted body rests on its lower foot rather than sinking into the floor.
    constexpr double stance = 0.35; // from the middle to a foot, as a share of the width
    const double dip = std::abs(rotated({stance * sprite.size.x * now.stretch.x, 0}, tilt).y);
    // y grows downward, so the smaller value is the higher one: a pose already lifted further than
    // the dip is not lifted again.
    const point feet{now.offset.x * how.scale.x, std::min(now.offset.y, -dip) * how.scale.y + legs};
    // Stretch and tilt act about the feet, not the origin. With legs of 20 and a vertical stretch
    // of 0.5, the feet stay 20 below the old origin and the new one lies 10 above them, so the
    // point moves down by 10. A pose that changes nothing leaves it in place.
    at = at + rotated(feet + rotated({0, -legs * now.stretch.y}, tilt), how.angle);
    how.frame = 0;
    how.scale = {how.scale.x * now.stretch.x, how.scale.y * now.stretch.y};
    how.angle += tilt;
}

} // namespace

canvas::canvas(surface& target, const rect& view) : target_(target), view_(view) {
    target_.begin(view_);
}

void canvas::sprite(spr which, point at, const look& how) {
    if (which == no_sprite || how.alpha <= 0) return;
    const auto& sprite = info(which);
    look shown = how;
    shown.alpha = std::min(how.alpha, 1.0);
    shown.frame = wrapped(how.frame, sprite.frames);
    if (sprite.gait != gait::none) strike_pose(sprite, at, shown);
    // Rounding down waits until here because a pose needs the fraction of the frame. The upper
    // bound catches a tiny negative frame, which wrapped can round up to the number of frames
    // itself.
    shown.frame = std::min(std::floor(shown.frame), sprite.frames - 1.0);

    // What lies out of view is never asked for, so its picture is never loaded.
    const rect whole = rect::at({}, sprite.size).grown(picture_margin);
    // Width plus height is at least the diagonal, so no turn about an origin within the box can
    // carry the picture further than this.
    const double reach = (whole.width() + whole.height()) * std::max(std::abs(shown.scale.x), std::abs(shown.scale.y));
    if (view_.grown(reach).contains(at)) target_.picture(which, whole, at, shown);
}

void canvas::sprite_part(spr which, int frame, const rect& part, point corner, double alpha) {
    const auto& sprite = info(which);
    const rect cut = part.clipped(rect::at({}, sprite.size));
    if (cut.empty() || alpha <= 0) return;
    const double picture = sprite.gait == gait::none ? wrapped(frame, sprite.frames) : 0;
    // The surface places a picture by its origin, so that is worked out from the corner: a part
    // starting 10 in, shown at 50, with the origin at 16, gives 50 - 10 + 16 = 56. Taking the
    // corner of the part and not of the cut keeps the rest in place when the left or top is
    // clipped away.
    target_.picture(which, cut, corner - part.corner() + sprite.origin,
                    {.frame = picture, .alpha = std::min(alpha, 1.0)});
}

void canvas::fill(const rect& area, colour paint, double alpha, double corner_radius) {
    if (alpha > 0 && area.overlaps(view_)) target_.fill(area, paint, std::min(alpha, 1.0), corner_radius);
}

// The edge lies inside the area, 1 thick. The side strips stop where the top and bottom ones
// begin, so no corner is filled twice.
void canvas::outline(const rect& area, colour paint) {
    const rect inner = area.grown(-1);
    fill({area.left, area.top, area.right, inner.top}, paint);
    fill({area.left, inner.bottom, area.right, area.bottom}, paint);
    fill({area.left, inner.top, inner.left, inner.bottom}, paint);
    fill({inner.right, inner.top, area.right, inner.bottom}, paint);
}

double canvas::advance(char32_t code, const font& face) {
    if (face.glyphs == no_sprite) return target_.advance(code);
    const auto frame = glyph_frame(code, face);
    return frame ? target_.ink(face.glyphs, *frame).width() + face.gap : blank_width;
}

void canvas::glyph(char32_t code, point at, const text_style& style) {
    if (style.font.glyphs == no_sprite)
        return target_.glyph(code, at, style.scale, style.tint, std::min(style.alpha, 1.0));
    const auto frame = glyph_frame(code, style.font);
    if (!frame) return;
    // Shifts the glyph left by the blank before its ink, so that the ink starts at the pen. Its
    // height in the box is kept, which leaves the characters of a line level with each other.
    const point ink{target_.ink(style.font.glyphs, *frame).left, 0};
    sprite(style.font.glyphs, at + (info(style.font.glyphs).origin - ink) * style.scale,
           {.frame = static_cast<double>(*frame),
            .scale = {style.scale, style.scale},
            .tint = style.tint,
            .alpha = style.alpha});
}

void canvas::text(point at, std::string_view words, const text_style& style) {
    if (style.alpha <= 0) return;
    const auto lines = split(words, line_break);
    const double height =
        (style.font.glyphs == no_sprite ? typeface_line : info(style.font.glyphs).size.y) * style.scale;
    // Three lines of 14, aligned to the middle of y = 100, start at 100 - 42 * 0.5 = 79.
    point pen{0, at.y - height * static_cast<double>(lines.size()) * share_before(style.valign)};
    for (auto line : lines) {
        pen.x = at.x - text_width(line, style.font) * style.scale * share_before(style.align);
        while (!line.empty()) {
            const char32_t code = take_character(line).code;
            glyph(code, pen, style);
            pen.x += advance(code, style.font) * style.scale;
        }
        pen.y += height;
    }
}

void canvas::outlined_text(point at, std::string_view words, const text_style& style, colour edge) {
    text_style behind = style;
    behind.tint = edge;
    // The copies go first, since what is drawn later covers them.
    for (const double direction : {0, 90, 180, 270}) text(at + heading(direction) * style.scale, words, behind);
    text(at, words, style);
}

double canvas::text_width(std::string_view words, const font& face) {
    double widest = 0;
    for (double line = 0; !words.empty();) {
        const char32_t code = take_character(words).code;
        line = code == line_break ? 0 : line + advance(code, face);
        // The gap after the last character is not counted: two glyphs of 5 with a gap of 1 are 11
        // wide, not 12.
        widest = std::max(widest, line - face.gap);
    }
    return widest;
}

std::string canvas::text_auto_Line_down(std::string_view words, double width, std::size_t limit) {
    std::string result;
    for (double line = 0; !words.empty() && limit > 0; --limit) {
        const auto [code, bytes] = take_character(words);
        // With a width of 30 and characters 10 wide, "abcd" becomes "abc#d", as the fourth would
        // reach 40. The limit counts characters taken from the input, dropped blanks included, but
        // not the breaks put in here.
        if (code != line_break && line + target_.advance(code) > width) {
            result += line_break;
            line = 0;
            if (code == ' ') continue;
        }
        result += bytes;
        line = code == line_break ? 0 : line + target_.advance(code);
    }
    return result;
}

} // namespace engine
