// What the developer mode switches on.
#pragma once

#include "core/actor.h"

namespace dornwick {

// A dark ground for the host's performance overlay.
class debug final : public actor {
public:
    debug() { depth = -1000; }

    void on_create() override;
    void draw(canvas& screen) const override;
};

void open_test_tools(game& game);

} // namespace dornwick
