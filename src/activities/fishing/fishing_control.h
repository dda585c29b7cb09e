// The one button of fishing: it casts, reels in, hooks and strikes.
#pragma once

#include "activities/fishing/fishing_effect.h"

namespace dornwick {

class fishing_control final : public actor {
public:
    fishing_control();

    void on_tap() override;
    void draw(canvas& screen) const override;

    cast_phase phase() const { return cast_ ? cast_->phase() : cast_phase::idle; }

private:
    void cast();
    void strike();

    handle<fishing_effect> cast_;
};

} // namespace dornwick
