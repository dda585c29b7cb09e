// The family of windows and dialogs that keep presses away from the game behind them.
#pragma once

#include "core/actor.h"

namespace dornwick {

// A press outside every member closes them all. A bare one has no picture and stands in for a text prompt.
class parent_ui : public actor {};

// Lasts to the start of the next frame, so that nothing else acts on the press that closed a popup.
class ui_overlap_lock final : public parent_ui {
public:
    void on_begin_step() override { destroy(); }
};

} // namespace dornwick
