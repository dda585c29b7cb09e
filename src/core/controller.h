// The part of the ever-present `system` that all features stand on: the one-second tick, the rates in force, and
// the closing of popups. frame/system.h adds the home icon and the delayed actions.
#pragma once

#include "core/actor.h"
#include "core/popup.h"

#include <optional>

namespace dornwick {

constexpr int seconds_per_reward = 600;

class controller : public actor {
public:
    void on_create() override;
    void on_begin_step() override;
    void on_prompt(request_id prompt, const std::string& typed) override;
    void on_step() override;

    std::optional<request_id> msg; // the text prompt that is open
    bool ui_close = false;         // a popup has been seen, so a press outside may close it
    double zone_penalty = 0;       // percent added to the monsters' attack
    double total_exp_rate = 0;
    double total_drop_rate = 0;
    int reward_replay_delay = seconds_per_reward;

private:
    void tick();

    handle<parent_ui> stand_in_; // takes the presses while the prompt is open, and only then
    alarm tick_{this, &controller::tick};
};

} // namespace dornwick
