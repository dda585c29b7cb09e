// What a cast shows above the water: in turn the float, the bite, the gauge and the result.
#pragma once

#include "activities/fishing/catches.h"
#include "core/actor.h"

namespace dornwick {

// Up to `gauge`, also the frame of the fishing button.
enum class cast_phase : std::uint8_t { idle, waiting, bite, gauge };

class fishing_effect final : public actor {
public:
    fishing_effect();

    void on_step() override;
    void draw(canvas& screen) const override;

    cast_phase phase() const { return phase_; }
    // Turns the bite into the gauge, on which the effect itself is the fish.
    void hook();
    // Stops the marker and shows the grade; the cast is over.
    strike_grade strike();

    int kind = 0;             // a higher kind is worth more and makes the marker faster
    double target_move = 160; // the marker's x

private:
    void time_up();
    void wait_for_bite();
    void show(cast_phase next, spr picture, int frame = 0);
    void move_marker();
    void fade_result();

    cast_phase phase_ = cast_phase::waiting;
    double target_speed_ = 0;
    alarm timer_{this, &fishing_effect::time_up};
};

} // namespace dornwick
