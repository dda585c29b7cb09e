// Mixing: two full-grown pets of a species, armed by double taps, become one of the next when they meet.
#pragma once

#include "core/actor.h"

namespace dornwick {

class unit_pet;

// The switch on the village's icon bar without which no pet can be armed.
class mix_lock final : public actor {
public:
    mix_lock();

    void on_tap() override;

    bool switched_on = false;
};

// Marks an armed pet.
class mix_active_effect final : public actor {
public:
    explicit mix_active_effect(unit_pet& marked);

    void on_create() override;
    void on_begin_step() override;
    void draw(canvas& screen) const override;

private:
    handle<unit_pet> pet_;
};

bool can_be_armed(const unit_pet& pet);
// Mixes the pet with a partner that it touches, if there is one.
void seek_mix(unit_pet& pet);

} // namespace dornwick
