/*
 * Lays out creatures on contact sheets, one strip of small pictures for each. It finds the
 * standing sprites in the sprite table, cuts that list into pages and draws straight onto the
 * camera's screen, without running a game.
 */
#include "gallery/pictures.h"
#include "gallery/studio.h"

#include <algorithm>

namespace dornwick {

namespace {

struct moment {
    action doing;
    double phase;
};

// Phases are fractions of a motion and stay below 1, so that the frame worked out from them stays
// below the sprite's number of frames.
constexpr auto moments = std::to_array<moment>({
    {action::stand, 0.25},
    {action::run, 0},
    {action::run, 0.125},
    {action::run, 0.375},
    {action::attack, 0.1},
    {action::attack, 0.26},
    {action::skill, 0.08},
    {action::skill, 0.4},
});

constexpr point cell{60, 67.5};
constexpr int columns = 2 * moments.size();
constexpr int rows = 8;
constexpr int creatures_per_page = 2 * rows;
constexpr colour paper{217, 199, 207};
constexpr colour ground{176, 154, 170};

// A creature's four sprites follow one another in the order of the actions.
std::vector<spr> standing_creatures() {
    std::vector<spr> found;
    for (std::size_t index = 0; index < sprite_table.size(); ++index) {
        // The running sprite directly follows the standing one, hence the step back by one; the
        // table must not begin with a running sprite.
        if (sprite_table[index].action == action::run) found.push_back(static_cast<spr>(index - 1));
    }
    return found;
}

void draw_moments(canvas& page, spr standing, point corner) {
    const double floor = corner.y + cell.y - 8;
    page.fill({corner.x, floor, corner.x + cell.x * moments.size(), corner.y + cell.y}, ground);
    page.text({corner.x + 2, floor}, info(standing).picture, {.tint = black, .scale = 0.6});
    double x = corner.x + cell.x / 2;
    for (const auto& [doing, phase] : moments) {
        const spr sprite = nth_after(standing, static_cast<int>(doing));
        const auto& shape = info(sprite);
        // Puts the picture's lower edge on the floor whatever its origin: with height 40 and
        // origin 30 it is placed 10 above the floor, so its top is 40 above.
        page.sprite(sprite, {x, floor - shape.size.y + shape.origin.y}, {.frame = phase * shape.frames});
        x += cell.x;
    }
}

} // namespace

void shoot_poses(photographer& camera) {
    constexpr rect whole_page{0, 0, cell.x * columns, cell.y * rows};
    const auto creatures = standing_creatures();
    const int count = static_cast<int>(creatures.size());
    for (int first = 0; first < count; first += creatures_per_page) {
        canvas page{camera.screen(), whole_page};
        page.fill(whole_page, paper);
        // The last page may be partly filled: of 20 creatures, poses-2 gets four.
        for (int place = 0; place < std::min(creatures_per_page, count - first); ++place) {
            // Fills the left half downwards first: place 9 is the second row of the right half.
            const auto [half, row] = std::div(place, rows);
            draw_moments(page, creatures[first + place], {half * whole_page.width() / 2, row * cell.y});
        }
        camera.keep("poses-" + std::to_string(1 + first / creatures_per_page));
    }
}

} // namespace dornwick
