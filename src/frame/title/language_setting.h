// The title's language button. It shows the stored language, and a tap always selects Korean.
#pragma once

#include "core/actor.h"

namespace dornwick {

class language_setting final : public actor {
public:
    language_setting() { sprite = spr::language_setting; }

    void on_create() override;
    void on_tap() override;

private:
    void select(int language);
};

} // namespace dornwick
