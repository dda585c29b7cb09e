/*
 * Runs an icon that can be dragged on the pet page and carries an on/off switch. A double tap only
 * asks, with a question that fits the present state; switch_soul_steal makes the change, and
 * storage_pet reads switched_on when the two touch.
 */
#include "units/storage/soul_steal.h"

#include "core/game.h"
#include "engine/canvas.h"

namespace dornwick {

namespace {

constexpr point resting_place{1263, 96};

} // namespace

soul_steal::soul_steal() {
    sprite = spr::soul_steal;
    image_speed = 0.3;
    depth = -830;
}

void soul_steal::on_create() {
    move_to(resting_place);
}

void soul_steal::on_double_tap() {
    if (game().popup_open()) return;
    game().play(sound::click);
    game().m_s(message::soul_steal, game().texts.topic(switched_on ? "soul_steal2" : "soul_steal"));
}

void soul_steal::on_step() {
    // Leaving the page switches it off and sends it home, even under an open popup.
    if (game().view.x != page::pets) {
        move_to(resting_place);
        switched_on = false;
    } else if (!game().popup_open()) {
        drag_obj();
    }
}

void soul_steal::draw(canvas& screen) const {
    screen.sprite(sprite, position(), {.frame = image_index, .tint = switched_on ? red : white});
}

void switch_soul_steal(game& game) {
    for (auto& icon : game.all<soul_steal>()) icon.switched_on = !icon.switched_on;
    game.play(sound::click);
}

} // namespace dornwick
