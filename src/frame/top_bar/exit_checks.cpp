/*
 * Decides whether the party may leave, words the reason when it may not and names the village page
 * that belongs to it. The checks run in a fixed order and stop at the first failure, so later ones
 * stay unreported until that one is mended.
 */
#include "frame/top_bar/exit_checks.h"

#include "activities/village/status_bar.h"
#include "core/game.h"
#include "units/graves/grave_pet.h"
#include "units/party.h"
#include "units/unit_pet.h"

namespace dornwick {

exit_check check_exit(const game& game, room_id waiting_room) {
    const auto& state = game.state;
    // A costumed pet can't be stored, so a party of nothing else must be let through to the costume shop.
    const bool can_be_thinned = game.all<unit_pet>().find([](const unit_pet& pet) { return !pet.unit_costume(); });
    // Reaching a maximum passes and only going over it fails. With a maximum of 4, five costumed
    // pets get past this block on the way to the shop but are stopped on the way to a hunt.
    if (can_be_thinned || waiting_room != room_id::waiting_shop) {
        if (game.count<unit_pet>() > state.friend_max_number) return exit_check::party_size;
        if (party_leadership(game) > state.leadership_total_max) return exit_check::leadership;
    }
    if (current_item_num(game) > state.item_box_max_number) return exit_check::items;
    if (current_item_egg_num(game) > state.egg_box_max_number) return exit_check::eggs;
    return game.exists<grave_pet>() ? exit_check::graves : exit_check::clear;
}

dialog explain(const game& game, exit_check failed) {
    const auto& texts = game.texts;
    // party_size is 1, so its texts are constraint_title1 and constraint_guide1. Reordering the
    // enumerators would attach the wrong texts.
    const auto number = std::to_string(static_cast<int>(failed));
    return {texts.basics("constraint_title" + number), texts.basics("constraint_guide" + number),
            texts.basics("constraint_ok"), texts.basics("constraint_no")};
}

double page_to_mend(exit_check failed) {
    switch (failed) {
    case exit_check::party_size:
    case exit_check::leadership: return page::pets;
    case exit_check::items: return page::items;
    case exit_check::eggs: return page::eggs;
    default: return page::field;
    }
}

} // namespace dornwick
