#include "units/attacks/point_text.h"

#include "core/fonts.h"
#include "core/game.h"
#include "units/unit.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>
#include <vector>

namespace dornwick {

namespace {

constexpr double fade_spd = 0.05;
constexpr std::int64_t frames_opaque = 20;
constexpr double digit_width = 4.5; // about, in the base font
constexpr double digit_height = 7;
constexpr point margin{4, 1}; // so that two numbers side by side don't read as one
// The offsets that a number may take, rather upward: one moved down would rise into those born after it.
constexpr rect spread_room{-24, -20, 24, 12};
// Those tried besides the places just beside the others: where it is born and round it, 8 pixels apart, the nearest
// first.
constexpr auto lattice = [] {
    std::array<point, 15> offsets{};
    std::size_t next = 0;
    for (int row = -1; row <= 1; ++row) {
        for (int column = -2; column <= 2; ++column) offsets.at(next++) = {8.0 * column, 8.0 * row};
    }
    std::ranges::sort(offsets, {}, [](point offset) { return offset.x * offset.x + offset.y * offset.y; });
    return offsets;
}();
// In a thick crowd only the nearest of those near it count, and it is tried beside fewer still.
constexpr std::size_t most_counted = 12;
constexpr std::size_t most_beside = 4;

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

// Where the numbers and level-up pictures of the last frames were born, kept side by side in one place, since a fight
// brings hundreds of them.
class births final : public actor {
public:
    struct birth {
        rect area;
        std::int64_t frame;
        bool level_up;
    };

    births() {
        persistent = true;
        visible = false;
    }

    void on_room_start() override { recent.clear(); }

    std::vector<birth> recent;
};

// How much of an area the others cover, or, once that is more than `enough`, part of it.
double covered(const rect& area, const std::vector<rect>& others, double enough) {
    double shared = 0;
    for (const rect& other : others) {
        const rect both = area.clipped(other);
        if (!both.empty()) shared += both.width() * both.height();
        if (shared > enough) break;
    }
    return shared;
}

// On a lattice round where it was born, or just beside one of those near: the least covered place, and the nearest of
// those.
point least_covered(const rect& home, const std::vector<rect>& near) {
    std::vector<point> offsets(lattice.begin(), lattice.end());
    for (std::size_t i = 0; i < std::min(near.size(), most_beside); ++i) {
        const rect& other = near[i];
        for (const point offset : {point{0, other.top - home.bottom}, point{0, other.bottom - home.top},
                                   point{other.left - home.right, 0}, point{other.right - home.left, 0}}) {
            if (spread_room.grown(tolerance).contains(offset)) offsets.push_back(offset);
        }
    }
    point best;
    std::pair least{std::numeric_limits<double>::infinity(), 0.0};
    for (const point offset : offsets) {
        const std::pair here{covered(home.moved(offset), near, least.first), squared_distance(offset, {})};
        if (here < least) best = offset, least = here;
    }
    return best;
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

point spread_afloat(game& game, const rect& home, bool level_up) {
    auto& recent = game.create_unless_exists<births>().recent;
    const std::int64_t now = game.frame();
    // Those that have begun to fade are left to be covered.
    std::erase_if(recent, [&](const births::birth& each) { return now - each.frame >= frames_opaque; });
    const rect reach{home.left + spread_room.left, home.top + spread_room.top, home.right + spread_room.right,
                     home.bottom + spread_room.bottom};
    std::vector<rect> near;
    for (const auto& [area, frame, of_level_up] : recent) {
        const rect risen = area.moved({0, static_cast<double>(frame - now)});
        if (!(level_up && of_level_up) && risen.overlaps(reach)) near.push_back(risen);
    }
    point best;
    if (!near.empty()) {
        const auto nearness = [&](const rect& other) { return squared_distance(other.centre(), home.centre()); };
        if (near.size() > most_counted) {
            std::ranges::nth_element(near, near.begin() + most_counted, {}, nearness);
            near.resize(most_counted);
        }
        best = least_covered(home, near);
    }
    recent.push_back({home.moved(best), now, level_up});
    return best;
}

void create_point_text(unit& over, point_form form, double points) {
    const point born = over.position();
    const point offset = spread_afloat(over.game(), rect::around(born, extent_of(form, points)), false);
    over.game().create<point_text>(born + offset, form, over.kind == side::pets, points);
}

} // namespace dornwick
