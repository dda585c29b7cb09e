// Crops: planted from seeds on the village field, they ripen by the second in every room and pay one random harvest.
#pragma once

#include "core/actor.h"
#include "core/ids.h"
#include "items/prize.h"

namespace dornwick {

// All that a save keeps of a crop.
class parent_crop : public actor {
public:
    const int final_image; // its kind, 2 to 5, and the frame that it shows when ripe
    whole Remaining_time;  // seconds

protected:
    parent_crop(int kind, whole seconds_left) : final_image(kind), Remaining_time(seconds_left) {}
};

// Finds its own place:  game.create<crop1>({}, kind, seconds_left)
class crop1 final : public parent_crop {
public:
    crop1(int kind, whole seconds_left);

    void on_create() override;
    void on_room_start() override { take_place(); }
    void on_tap() override;
    void on_double_tap() override;
    void draw(canvas& screen) const override;

private:
    void take_place();
    void tick();
    bool growing() const;

    alarm tick_{this, &crop1::tick};
    alarm image_show_{this}; // while it runs, the time left is shown
};

// False, and nothing planted, when the field is full.
bool plant_crop(game& game, int final_image);

prize harvest_for(int final_image, double draw);

} // namespace dornwick
