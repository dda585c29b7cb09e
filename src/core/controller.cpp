#include "core/controller.h"

#include "core/game.h"
#include "core/popup.h"

namespace dornwick {

void controller::on_create() {
    persistent = true;
    game().system_ = this;
    tick_.set(1);
    if (game().ports.device.is_phone()) game().ports.device.keep_awake();
}

// Before any handler has seen the press, so that it closes only what was open before it.
void controller::on_begin_step() {
    const auto& finger = game().pointer();
    if (!finger.pressed || !ui_close || game().all<parent_ui>().at(finger.at)) return;
    ui_close = false;
    if (game().count<parent_ui>() > game().count<ui_overlap_lock>()) game().close_popups();
}

// Whether or not whoever asked is still there. The stand-in goes too, so that the next press reaches the game.
void controller::on_prompt(request_id /*prompt*/, const std::string& /*typed*/) {
    msg.reset();
    if (stand_in_) stand_in_->destroy();
}

void controller::on_step() {
    if (game().popup_open()) {
        ui_close = true;
    } else if (msg) {
        stand_in_ = game().create<parent_ui>(position());
    }

    double exp_bonus = 0;
    double drop_bonus = 0;
    for (const auto& boost : game().all<boost_source>()) {
        exp_bonus += boost.buff_exp_var / 100;
        drop_bonus += boost.buff_drop_var / 100;
    }
    total_exp_rate = game().state.exp_rate * (1 + exp_bonus);
    total_drop_rate = game().state.drop_rate * (1 + drop_bonus);
}

void controller::tick() {
    tick_.set(frames_per_second);
    auto& state = game().state;
    if (state.boss_replay_number < state.boss_replay_number_max && --state.boss_replay_delay <= 0) {
        state.boss_replay_delay = seconds_per_meat;
        ++state.boss_replay_number;
    }
    if (reward_replay_delay > 0) --reward_replay_delay;
}

} // namespace dornwick
