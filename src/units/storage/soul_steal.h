// The soul-steal icon: while it is on, the stored pets dragged against it give up their levels for soul points.
#pragma once

#include "core/draggable.h"

namespace dornwick {

class soul_steal final : public draggable {
public:
    soul_steal();

    void on_create() override;
    void on_double_tap() override;
    void on_step() override;
    void draw(canvas& screen) const override;

    bool switched_on = false;
};

// What OK does when the icon has asked.
void switch_soul_steal(game& game);

} // namespace dornwick
