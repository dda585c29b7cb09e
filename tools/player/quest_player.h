// A player who works through the quests as a newcomer would: by the pointer where there is one, else by the quest
// giver's hints. It only looks and touches; the game is const to it.
#pragma once

#include "core/seams.h"
#include "core/state.h"
#include "player/hand.h"

namespace dornwick {

class get_item;
class quest_press_icon;

// Remembers nothing, so it can take a game over at any moment from the title on.
class quest_player {
public:
    quest_player(const game& played, puppet& finger) : game_(played), hand_(played, finger) {}

    // Plays until that step is offered; 22 is the end of the chain. Throws `stuck` when one step takes over an hour.
    void play_until(double step);
    // One gesture, or one second of waiting.
    void act();

private:
    void answer_box();
    void act_in_village();
    void act_in_fight();
    void visit_giver();
    void follow(const quest_press_icon& pointer);
    point drop_place() const;
    void clear_way_out();
    void work_on_mix();
    void work_on_upgrade();
    void open_upgrade(const get_item& piece, const get_item& stones);
    void leave_upgrade();
    bool needs_hunt() const;
    bool short_of_mix_eggs() const;

    template <class T>
    const T& the() const;
    void tap(landmark::name wanted);

    const game& game_;
    hand hand_;
};

} // namespace dornwick
