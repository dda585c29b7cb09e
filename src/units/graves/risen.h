// The reviver: a butterfly over the village that revives every grave and heals every pet, for free.
#pragma once

#include "core/actor.h"
#include "engine/path.h"

namespace dornwick {

class risen final : public actor {
public:
    risen();

    void on_create() override;
    void on_tap() override;
    void on_step() override;

private:
    looping_path path_obj_risen_;
    double travelled_ = 0;
};

} // namespace dornwick
