// The nine zones share one room; the dresser carries the player's choice into it and builds the zone there.
#pragma once

#include "core/actor.h"
#include "core/rooms.h"

namespace dornwick {

class portal_system_normal final : public actor {
public:
    explicit portal_system_normal(zone chosen);

    void on_room_start() override;
    void on_press(point at) override;
    void on_step() override;
    void draw(canvas& screen) const override;

    const zone add_name;

private:
    void furnish();

    bool dressed_ = false;
};

void enter_zone(game& game, zone chosen);
// For one meat.
void enter_mine(game& game);

} // namespace dornwick
