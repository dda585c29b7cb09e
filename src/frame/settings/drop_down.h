// The village's settings button and the four entries that drop down from it.
#pragma once

#include "core/seams.h"

#include <vector>

namespace dornwick {

struct game_state;

class set_up final : public landmark {
public:
    set_up();

    void on_create() override;
    void on_tap() override;
    void on_step() override;

    void close();

private:
    std::vector<handle<actor>> entries_; // empty while it is closed
};

// Switches one of the two volumes between its usual gain and silence.
class volume_switch : public actor {
public:
    void on_create() override;
    void on_tap() override;

protected:
    volume_switch(spr picture, double game_state::*volume, double gain_when_on);

private:
    bool is_on() const;

    double game_state::*volume_;
    double gain_when_on_;
};

class sound_effect final : public volume_switch {
public:
    sound_effect();
};

class sound_background final : public volume_switch {
public:
    sound_background();
};

// Leads to the community board.
class home_movement final : public actor {
public:
    home_movement();

    void on_tap() override;
};

// Opens the help screen.
class guide final : public landmark {
public:
    guide();

    void on_tap() override;
};

void visit_board(game& game);

} // namespace dornwick
