// What opens the four later elements, and the notice that shows it.
#pragma once

#include "core/actor.h"
#include "core/ids.h"

namespace dornwick {

// A later element asks for every earlier stage and for the last species of the element before it, until its own
// first stage is cleared.
bool is_open(const game& game, element kind);

class notice_map final : public actor {
public:
    explicit notice_map(element locked);

    void draw(canvas& screen) const override;

    const element map_lock;
};

} // namespace dornwick
