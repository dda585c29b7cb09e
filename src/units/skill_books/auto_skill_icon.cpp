/*
 * Casts the skill books at every step while switched on and auto-skill time remains. The sprite
 * itself is the state that auto_skill() reads, so changing the picture also turns the switch.
 */
#include "units/skill_books/auto_skill_icon.h"

#include "core/game.h"
#include "units/skill_books/item_skill_book.h"

namespace dornwick {

auto_skill_icon::auto_skill_icon() {
    depth = -860;
    switch_to(false);
}

void auto_skill_icon::on_tap() {
    game().play(sound::click);
    if (game().state.auto_skill_time > 0) switch_to(!auto_skill());
}

void auto_skill_icon::on_step() {
    if (game().state.auto_skill_time < 1) switch_to(false);
    if (!auto_skill()) return;
    for (auto& book : game().all<item_skill_book>()) book.cast();
}

void auto_skill_icon::switch_to(bool on) {
    sprite = on ? spr::auto_skill_icon1 : spr::auto_skill_icon2;
    image_speed = on ? 0.2 : 0;
    image_index = 0;
}

} // namespace dornwick
