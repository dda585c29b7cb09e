// The five widgets along the top of every room. In the village they are also the buttons that lead elsewhere.
#pragma once

#include "core/seams.h"
#include "frame/top_bar/exit_checks.h"

#include <string>
#include <utility>

namespace dornwick {

class real_time_info;

// The band behind the widgets, which it makes.
class top_bar final : public actor {
public:
    top_bar();

    void on_create() override;
    void on_end_step() override;

    exit_check lock_type = exit_check::clear; // the result of the last try to leave the village
};

class widget final : public landmark {
public:
    explicit widget(name which);

    void on_create() override { on_end_step(); }
    void on_tap() override;
    void on_end_step() override;
    void draw(canvas& screen) const override;
    std::string type_name() const override;

private:
    void leave_for(room_id waiting_room);
    std::pair<std::string, std::string> lines(const real_time_info& shown) const;
};

// Takes the player to the screen on which the failed check can be mended.
void show_constraint(game& game);

} // namespace dornwick
