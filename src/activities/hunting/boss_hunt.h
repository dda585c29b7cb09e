// Boss hunts, and the meat that they and the mine cost.
#pragma once

#include "activities/hunting/stage_selector.h"

namespace dornwick {

class portal_system_hunt_boss final : public stage_selector {
public:
    portal_system_hunt_boss() : stage_selector(spr::portal_type_hunt_boss) {}

    void on_create() override;

private:
    void choose(int tile) override;
    hunt_type type(int index) const override;
    void prepare_fight() override;
    void leave_fight() override;
};

bool has_meat(const game& game);
// Writes it down at once, so that quitting doesn't bring it back.
void spend_meat(game& game);
// While every pet of the field lies in its grave, meat buys no fight: says so and refuses.
bool refused_for_graves(game& game);

// Only with meat, though none is spent before a fight begins.
void enter_boss_waiting_room(game& game);

} // namespace dornwick
