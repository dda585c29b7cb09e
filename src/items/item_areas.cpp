/*
 * Holds items inside the boxes of their pages and settles overlaps between them. item_move_area()
 * picks the box by the item's kind, and item_boxes handles all items in one pass, applying armed
 * stones before it pushes anything apart.
 */
#include "items/item_areas.h"

#include "core/game.h"
#include "items/get_item.h"
#include "items/stones.h"

#include <algorithm>

namespace dornwick {

namespace {

// With x counted from the page's left edge.
constexpr rect upper_box{0, 23, 280, 85};
constexpr rect lower_box{0, 203, 280, 310};

// Where an origin may lie so that the whole picture is inside.
rect room_for(const actor& held, const rect& area) {
    const point offset = held.origin();
    // The same offset comes off both sides, which fits a picture whose origin is its middle. An
    // origin of 10, 10 in the upper box allows x from 10 to 270 and y from 33 to 75.
    return {area.left + offset.x, area.top + offset.y, area.right - offset.x, area.bottom - offset.y};
}

double bounced(double at, double low, double high) {
    constexpr double rebound = 5;
    // An egg beyond an edge lands 5 inside it rather than on it: with a low of 10, 8 becomes 15,
    // while 10 stays.
    if (at < low) return low + rebound;
    return at > high ? high - rebound : at;
}

void hold_in_egg_box(get_item& egg) {
    const rect inside = room_for(egg, {642, info(spr::icon_cover).size.y, 920, 86});
    egg.move_to({bounced(egg.x, inside.left, inside.right), bounced(egg.y, inside.top, inside.bottom)});
}

} // namespace

void hold_in_box(actor& held, double on_page) {
    const bool lower = held.y >= screen_size.y;
    const rect inside = room_for(held, (lower ? lower_box : upper_box).moved({on_page, 0}));
    held.x = std::clamp(held.x, inside.left, inside.right);
    if (lower == held.game().on_lower_screen()) held.y = std::clamp(held.y, inside.top, inside.bottom);
}

void item_move_area(get_item& held) {
    switch (held.type_num) {
    case item_kind::egg: return hold_in_egg_box(held);
    case item_kind::equipment:
    case item_kind::consumable:
    case item_kind::material: return hold_in_box(held, page::items);
    default: return;
    }
}

void item_boxes::on_collisions() {
    apply_armed_stones(game());
    keep_apart();
}

// Sorted by their left edges, items need only be tried against their next few neighbours.
void item_boxes::keep_apart() {
    from_the_left_.clear();
    for (auto& held : game().all<get_item>()) from_the_left_.push_back({held.box(), &held});
    // Equal left edges are ordered by id, because the sort alone doesn't keep the order of equals.
    std::ranges::sort(from_the_left_, {}, [](const placed& each) { return std::pair{each.box.left, each.held->id()}; });
    for (auto one = from_the_left_.begin(); one != from_the_left_.end(); ++one) {
        // Once a left edge reaches this right edge, nothing later in the list can overlap. The
        // boxes are copies from before the first push, so every pair is judged by the places at
        // the start of the pass.
        for (auto other = one + 1; other != from_the_left_.end() && other->box.left < one->box.right; ++other) {
            if (!one->box.overlaps(other->box)) continue;
            one->held->give_way_to(*other->held);
            other->held->give_way_to(*one->held);
        }
    }
}

} // namespace dornwick
