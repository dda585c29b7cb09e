/*
 * Decides whether an element may be hunted and draws what a locked one still asks for. Both parts
 * read the same table, with one row for each locked element. is_open weighs the cleared stages and
 * the pets present, while the notice shows the requirements without looking at progress.
 */
#include "activities/hunting/element_locks.h"

#include "activities/hunting/basic_hunt.h"
#include "core/fonts.h"
#include "core/game.h"
#include "core/tables.h"
#include "units/unit_pet.h"

#include <numeric>

namespace dornwick {

namespace {

struct element_lock {
    element first_listed; // the notice lists the elements from this one up to the locked one
    species_id key;
    spr key_picture;
    point key_place;
    int cost_gained; // what clearing the element adds to the party's COST cap
};

constexpr int first_locked = static_cast<int>(element::fear);
// The rows follow the order of the elements from fear on, since lock_of finds them by distance
// from first_locked.
constexpr auto locks = std::to_array<element_lock>({
    {element::fire, species::of(element::wind, top_class), spr::unit_stop40, {270, 55}, 46},
    {element::fear, species::of(element::fear, top_class), spr::unit_stop50, {150, 60}, 60},
    {element::snow, species::of(element::snow, top_class), spr::unit_stop60, {150, 60}, 72},
    {element::sky, species::of(element::sky, top_class), spr::unit_stop70, {150, 60}, 84},
});

// Takes only elements from fear on; an earlier one would give a negative index.
const element_lock& lock_of(element kind) {
    return locks[static_cast<int>(kind) - first_locked];
}

} // namespace

bool is_open(const game& game, element kind) {
    const int index = static_cast<int>(kind);
    const auto& cleared = game.state.map_open;
    // One cleared stage keeps the element open for good, even if the pet that served as its key is
    // gone.
    if (index < first_locked || cleared[index] != 0) return true;
    // Fear has index 4, so the first four elements must add up to 4 * 10 = 40 stages, which takes
    // all of them.
    return std::accumulate(cleared.begin(), cleared.begin() + index, 0) >= index * stages_per_element &&
           game.all<unit_pet>().find([&](const unit_pet& pet) { return pet.num == lock_of(kind).key; });
}

notice_map::notice_map(element locked) : map_lock(locked) {
    sprite = spr::notice_map;
    image_speed = 0.2;
    depth = -870;
}

void notice_map::draw(canvas& screen) const {
    const auto& lock = lock_of(map_lock);
    draw_self(screen);
    screen.sprite(spr::zone_cost, {160, 35});
    point place{110, 60};
    // Emblems stand 40 apart from 110 on. For fear there are four, up to 230, with the key at 270;
    // the other rows list one at 110, with the key at 150.
    for (int listed = static_cast<int>(lock.first_listed); listed < static_cast<int>(map_lock); ++listed) {
        draw_emblem(screen, spr::portal_type_hunt_basics, listed, name_of(static_cast<element>(listed)), place);
        draw_clear_mark(screen, place - point{0, 12});
        place.x += 40;
    }
    // The black tint leaves only the outline of the wanted species.
    screen.sprite(lock.key_picture, lock.key_place, {.tint = black});
    screen.text({165, 35}, std::to_string(lock.cost_gained), label(font_maker_ext_kov_clock_boss, black));
}

} // namespace dornwick
