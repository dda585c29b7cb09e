// Waves: after every clear the monsters of a basic hunt return a little stronger.
#pragma once

#include "activities/hunting/rematch.h"
#include "core/seams.h"

namespace dornwick {

// Also the toggle's frame. A replay spends a ticket to go on from the last wave to the first.
enum class wave_mode : std::uint8_t { off, waves, replay };

constexpr int wave_max = 199;

class hunting_wave final : public basic_hunt_marker {
public:
    hunting_wave();

    void on_tap() override;
    void on_step() override;
    void draw(canvas& screen) const override;

    wave_mode wave_on = wave_mode::off;
    int wave_number = 0; // wave 0 is the stage's own spawn

private:
    bool has_next_wave() const;
    void count_wave();
    void bring_wave();

    rematch rematch_{this, &hunting_wave::bring_wave, 210};
};

} // namespace dornwick
