/*
 * Draws a half-size picture with the player's cash just to its right, read from the game state on
 * each draw.
 */
#include "items/shop/item_key_show.h"

#include "core/fonts.h"
#include "core/game.h"

namespace dornwick {

item_key_show::item_key_show() {
    sprite = spr::item_cash;
    image_speed = 0.2;
    image_scale = {0.5, 0.5};
}

void item_key_show::draw(canvas& screen) const {
    draw_self(screen);
    screen.text({x + 6, y}, std::to_string(game().state.cash), label(font_maker_ext_kov_clock_boss, black));
}

} // namespace dornwick
