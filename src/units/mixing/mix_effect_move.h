// The swirl in the middle of the view out of which a mixed pet appears.
#pragma once

#include "core/actor.h"
#include "core/records.h"

namespace dornwick {

// Places itself. The pets that went into it are gone, so it outlives the room, and a save counts its product as a pet.
class mix_effect_move final : public actor {
public:
    static constexpr double quest_step = 17; // completed when the pet appears

    explicit mix_effect_move(species_id ins_id, spr picture = spr::mix_effect_move);

    void on_create() override;
    void on_step() override;

    // Rolled at the start, so that a save taken meanwhile holds the very pet that appears.
    const pet_record& product() const { return product_; }

private:
    void follow_view();
    void finish();

    pet_record product_;
    alarm finish_{this, &mix_effect_move::finish};
};

} // namespace dornwick
