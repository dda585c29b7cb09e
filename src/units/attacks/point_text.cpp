#include "units/attacks/point_text.h"

#include "core/fonts.h"
#include "core/game.h"
#include "units/attacks/afloat.h"
#include "units/unit.h"

#include <algorithm>
#include <array>

namespace dornwick {

namespace {

constexpr double fade_spd = 0.05;
constexpr double digit_width = 4.5; // about, in the base font
constexpr double digit_height = 7;
constexpr point margin{4, 1}; // so that two numbers side by side don't read as one

struct palette {
    tint on_monster;
    tint on_pet;
};

// By point_form; each from top to bottom.
constexpr auto palettes = std::to_array<palette>({
    {{{245, 100, 69}, {255, 237, 149}}, {{70, 70, 247}, {199, 190, 254}}},
    {{{243, 18, 47}, {250, 150, 225}}, {{151, 26, 244}, {217, 170, 251}}},
    {{{166, 233, 10}, {237, 250, 146}}, {{0, 236, 30}, {172, 255, 207}}},
});

// About the room that a number takes: its digits, or the burst of a critical hit behind them.
point extent_of(point_form form, double points) {
    const double digits = static_cast<double>(to_text(points).size()) * digit_width;
    const point text{digits, digit_height};
    return (form == point_form::critical ? text + point{12, 8} : text) + margin;
}

} // namespace

point_text::point_text(point_form form, bool of_pet, double points) : form(form), of_pet(of_pet), points(points) {
    sprite = spr::point_text;
    depth = -910;
    direction = 90;
    speed = 1;
}

void point_text::on_step() {
    alp_ -= fade_spd;
    ++depth; // so that a newer number covers it
    if (alp_ < tolerance) destroy();
}

void point_text::draw(canvas& screen) const {
    const palette& colours = palettes[static_cast<std::size_t>(form)];
    auto style = centred(font_spr_base, of_pet ? colours.on_pet : colours.on_monster);
    style.alpha = std::min(alp_, 1.0);
    const auto digits = to_text(points);
    if (form == point_form::critical) {
        // No larger than its number needs, so that a run of critical hits doesn't hide the fighters.
        const point mark{screen.text_width(digits, style.font) + 12, 15};
        screen.sprite(sprite, position(), {.scale = {mark.x / size().x, mark.y / size().y}, .alpha = style.alpha});
    }
    screen.text(position(), digits, style);
}

void create_point_text(unit& over, point_form form, double points) {
    const point born = over.position();
    const point offset = spread_afloat(over.game(), rect::around(born, extent_of(form, points)), false);
    over.game().create<point_text>(born + offset, form, over.kind == side::pets, points);
}

} // namespace dornwick
