#include "items/item_wastebasket.h"

#include "core/game.h"

namespace dornwick {

item_wastebasket::item_wastebasket() {
    sprite = spr::item_wastebasket;
    depth = -881;
}

void item_wastebasket::on_create() {
    first_height_ = y;
}

void item_wastebasket::on_double_release() {}
void item_wastebasket::on_step() {}
void item_wastebasket::on_collisions() {}

void item_wastebasket::put_away(point place) {
    selling = false;
    move_to(place);
}

} // namespace dornwick
