// The shop's page turner, which owns everything on the page shown.
#pragma once

#include "core/actor.h"

namespace dornwick {

class next final : public actor {
public:
    static constexpr int room_num = 3; // pages

    next();

    void on_create() override;
    void on_tap() override;
    void draw(canvas& screen) const override;

    int next_num = 0; // the page shown, from 0

private:
    void build_page();
};

} // namespace dornwick
