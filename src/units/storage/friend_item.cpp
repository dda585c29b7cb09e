/*
 * Holds an icon at its resting place and, while a drag carries it over pets, swaps those without a
 * costume for storage_pet tokens made from their records. Each step sends it home before the drag
 * moves it, so it returns once released.
 */
#include "units/storage/friend_item.h"

#include "core/game.h"
#include "units/storage/storage_pet.h"
#include "units/unit_pet.h"

namespace dornwick {

namespace {

constexpr point resting_place{1264, 73};

} // namespace

friend_item::friend_item() {
    sprite = spr::friend_item;
    image_scale = {0.5, 0.5};
    depth = -830;
}

void friend_item::on_create() {
    move_to(resting_place);
}

void friend_item::on_step() {
    move_to(resting_place);
    if (!game().popup_open()) drag_obj();
}

void friend_item::on_collisions() {
    if (!scr_drag) return;
    for (auto& pet : game().all<unit_pet>()) {
        // Counted again for every pet, as each new token fills a place.
        if (game().count<storage_pet>() >= game().state.friend_box_max_number) return;
        if (!touches(pet) || pet.unit_costume()) continue;
        game().create<storage_pet>(pet.position(), pet.record());
        pet.leave_party();
    }
}

} // namespace dornwick
