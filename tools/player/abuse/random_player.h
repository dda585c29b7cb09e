// A player without patience or purpose. Most of its gestures are aimed at something, so that it gets far all the same.
#pragma once

#include "player/abuse/rig.h"

namespace dornwick {

class item_upgrade_system;

class random_player {
public:
    random_player(rig& played, std::uint64_t seed) : rig_(played), random_(seed) {}

    // One gesture and the pause after it, which may be none at all.
    void act();
    // So many taps and double taps, with no pause.
    void jab(int times);
    // Presses the top bar's way out to the hunts or the shops.
    void set_out();
    // By the game's own controls to the village's field, with nothing open. Throws `fault` if they don't lead there.
    void go_home();

    // What it may type at a prompt, apart from rubbish.
    std::vector<std::string> known_codes;

private:
    void tap_something();
    void double_tap_something();
    void hammer();
    void drag();
    void swipe();
    void press_key();
    void linger();
    void answer_box();
    void answer_prompt();
    void step_homeward();
    void put_away(const item_upgrade_system& panel);

    void tap(point at);
    void carry(point from, point to, int frames);
    template <class T>
    bool tap_first();

    // These are pixels of the view.
    point aim();
    point anywhere();
    point spot_on(const instance& target);
    const instance* something_on_view();

    rig& rig_;
    random_source random_;
};

} // namespace dornwick
