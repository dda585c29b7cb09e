// Drops: the way in which every item and currency reaches the player.
#pragma once

#include "core/actor.h"
#include "core/ids.h"
#include "core/rooms.h"

namespace dornwick {

// A picture that jumps, falls, bobs and fades. What it shows is the player's from its first frame on.
class drop_item final : public actor {
public:
    explicit drop_item(grant goods);

    void on_create() override;
    void on_step() override;

    // Hands the goods over, the first time that it is called.
    void credit();

    const item_id num;
    const whole item_num;

private:
    enum class phase : std::uint8_t { made, rising, falling, bobbing };

    void jump();
    void fly();
    void bob();
    void enter(phase next);
    double landing_y() const;

    phase phase_ = phase::made;
    int frames_in_phase_ = 0;
    bool credited_ = false;
    room_id room_pos_{}; // it ends when the player leaves this room or this view
    double view_pos_ = 0;
    double bob_speed_ = 0;
    double fade_step_ = 0;
};

drop_item& create_pos_item(game& game, grant goods, point at);
// Just above the source.
drop_item& create_item(actor& source, grant goods);
// One drop, or one for each piece of equipment: a drop holds a single piece whatever its count.
void drop_all(game& game, grant goods, point at);
// With a chance that the drop rate in force multiplies.
void percent_create_item(actor& source, grant goods, double percentage);

// Hands over all that is still on its way, so that a save holds it.
void credit_drops(game& game);

} // namespace dornwick
