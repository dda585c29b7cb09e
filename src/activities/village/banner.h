// An advertising banner near the bottom of the display, for builds whose device has a provider.
#pragma once

#include "core/actor.h"

namespace dornwick {

// Once it is made, the banner stays for the rest of the run.
class banner final : public actor {
public:
    banner() { depth = -940; }

    void on_create() override;
};

} // namespace dornwick
