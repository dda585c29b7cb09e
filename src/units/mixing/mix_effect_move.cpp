/*
 * Keeps a swirl centred in the view for 80 frames, then puts the pet that it rolled at the start
 * in its place and saves the game.
 */
#include "units/mixing/mix_effect_move.h"

#include "core/game.h"
#include "core/tables.h"
#include "units/unit_pet.h"

namespace dornwick {

mix_effect_move::mix_effect_move(species_id ins_id, spr picture) : product_{ins_id} {
    sprite = picture;
    image_speed = 0.3;
    depth = -850;
    persistent = true;
    finish_.set(80);
}

void mix_effect_move::on_create() {
    product_.ab_bonus = roll_ab_bonus(game().random, game().tables.table_unit[product_.num]);
    follow_view();
    game().play(sound::mix_effect_move);
}

void mix_effect_move::on_step() {
    follow_view();
}

void mix_effect_move::follow_view() {
    move_to({game().view.x + screen_size.x / 2, screen_size.y / 2});
}

void mix_effect_move::finish() {
    follow_view();
    create_unit_pet(game(), product_, position());
    game().state.complete_quest(quest_step);
    destroy();
    // Must follow destroy(), since a save counts a running swirl's product as a pet and would hold
    // it beside the new one.
    game().save_system();
}

} // namespace dornwick
