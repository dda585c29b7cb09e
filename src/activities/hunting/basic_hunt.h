// Basic hunts: ten stages for each of the eight elements, of which the last four must be unlocked.
#pragma once

#include "activities/hunting/stage_selector.h"

namespace dornwick {

constexpr int stages_per_element = 10;

class portal_system_hunt_basics final : public stage_selector {
public:
    portal_system_hunt_basics() : stage_selector(spr::portal_type_hunt_basics) {}

    void on_create() override;

private:
    hunt_type type(int index) const override;
    void choose_type() override;
    void prepare_fight() override;
    void leave_fight() override;
    void draw_tile(canvas& screen, int tile, point centre) const override;
    bool can_leave() const override;
    void leave() override;
};

} // namespace dornwick
