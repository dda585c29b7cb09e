#include "units/party.h"

#include "core/game.h"
#include "units/unit_pet.h"

namespace dornwick {

namespace {

// The pets ask for it whenever they take their stand, so nothing depends on who steps first.
class party_off_stage final : public actor {};

} // namespace

int party_leadership(const game& game) {
    int total = 0;
    for (const auto& pet : game.all<unit_pet>()) total += pet.leadership();
    return total;
}

void move_view_with_party(game& game, double view_x) {
    for (auto& pet : game.all<unit_pet>()) pet.x += view_x - game.view.x;
    game.view.x = view_x;
}

void line_up_party(game& game) {
    for (auto& pet : game.all<unit_pet>()) pet.x = game.random.real(0, 80);
}

void hide_party(game& game) {
    game.create_unless_exists<party_off_stage>();
    for (auto& pet : game.all<unit_pet>()) pet.stand_on_floor();
}

bool party_hidden(const game& game) {
    return game.exists<party_off_stage>();
}

} // namespace dornwick
