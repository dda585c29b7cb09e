/*
 * Turns random draws into touches, keys and typed answers, and hands them to the rig frame by
 * frame. act picks a gesture, giving prompts and message boxes precedence; the gesture takes its
 * spot from aim, which prefers things on view but leaves a share to blind touches. go_home is the
 * purposeful part: it looks at the game afresh at each step and clears away one obstacle at a
 * time. Instances are looked up anew for each gesture and turned into pixels before a frame runs,
 * since a frame may remove them.
 */
#include "player/abuse/random_player.h"

#include "activities/fishing/fishing_control.h"
#include "activities/hunting/icon_row.h"
#include "activities/hunting/tile_strip.h"
#include "activities/village/help.h"
#include "core/controller.h"
#include "core/draggable.h"
#include "core/fade.h"
#include "core/message_box.h"
#include "frame/title/start_buttons.h"
#include "items/item_room_change.h"
#include "items/item_upgrade_system.h"
#include "player/abuse/audit.h"
#include "player/abuse/mangle.h"

#include <algorithm>
#include <typeindex>

namespace dornwick {

namespace {

constexpr point right_arrow{285, 50};
constexpr point help_close_button{291, 160};
// Measured from the panel's own corner, unlike the two points above, which are pixels of the view.
constexpr point upgrade_close_button{52, 65};

// The goal that go_home works towards; step_homeward has to have a move for whatever makes this
// false.
bool at_home(const game& game) {
    return game.in_village() && game.view == point{} && !game.busy() && !game.prompt();
}

std::string whereabouts(const game& game) {
    std::string text = std::string{name_of(game.room())} + " at " + to_text(game.view.x) + ", " + to_text(game.view.y);
    for (const auto& popup : game.all<parent_ui>()) text += " under " + popup.type_name();
    return text;
}

} // namespace

void random_player::act() {
    // Running totals again: a tap has 52 in a hundred, a double tap 16, a drag 16, a swipe 7,
    // hammering 3, a key 2 and lingering 4.
    constexpr auto gestures = std::to_array<weighted<void (random_player::*)()>>({
        {52, &random_player::tap_something},
        {68, &random_player::double_tap_something},
        {84, &random_player::drag},
        {91, &random_player::swipe},
        {94, &random_player::hammer},
        {96, &random_player::press_key},
        {100, &random_player::linger},
    });
    // The remaining share falls through, so ordinary gestures also land on an open prompt or box.
    if (rig_.game().prompt() && random_.chance(70)) {
        answer_prompt();
    } else if (rig_.game().exists<text_box_background>() && random_.chance(75)) {
        answer_box();
    } else {
        (this->*pick(gestures, random_.percent()))();
    }
    rig_.wait(random_.one_of({0, 0, 1, 2, 5, 15}));
}

void random_player::jab(int times) {
    for (; times > 0; --times) random_.chance(50) ? tap_something() : double_tap_something();
}

void random_player::tap_something() {
    const point at = aim();
    if (random_.chance(70)) return tap(at);
    rig_.run({.pointer = at, .first = {.pressed = true, .released = true}}); // over within one frame
}

// Sometimes the first press has opened something else under the second.
void random_player::double_tap_something() {
    // Aimed once for both taps, so that they hit the same pixel even if the first has changed what
    // lies there.
    const point at = aim();
    tap(at);
    rig_.run({.pointer = at, .first = {.pressed = true}, .second = {.pressed = true}});
    rig_.run({.pointer = at, .first = {.released = true}, .second = {.released = true}});
}

// Often enough for the hidden features that count taps, or slowly enough to catch a fish.
void random_player::hammer() {
    const auto* rod = rig_.game().first<fishing_control>();
    const point at = rod ? spot_on(*rod) : aim();
    // Without a rod the pause is always 0, and so it is for one rod in three. The spot is fixed
    // beforehand, and rod isn't touched once frames run.
    const int longest_pause = rod ? random_.one_of({0, 150, 150}) : 0;
    // A prompt ends the row, which leaves it for act to answer.
    for (int left = random_.between(3, 40); left > 0 && !rig_.game().prompt(); --left) {
        tap(at);
        rig_.wait(random_.between(0, longest_pause));
    }
}

void random_player::drag() {
    std::vector<const instance*> loose;
    for (const auto& each : rig_.game().all<draggable>()) {
        if (each.box().overlaps(rig_.game().view_area())) loose.push_back(&each);
    }
    // The test for empty comes first because there would be nothing to choose from. The goal is
    // aimed too, so things are often dropped onto other things.
    const point from = loose.empty() || random_.chance(30) ? aim() : spot_on(*random_.one_of(loose));
    carry(from, aim(), random_.one_of({1, 1, 3, 12}));
}

void random_player::swipe() {
    const point from = anywhere();
    // Mostly sideways. The end may lie outside the view; rig::run clamps every pointer.
    const point way{random_.real(-400, 400), random_.real(-100, 100)};
    carry(from, from + way, random_.between(1, 8));
}

void random_player::press_key() {
    const auto pressed = static_cast<key>(random_.between(0, static_cast<int>(key::back)));
    const bool with_tap = random_.chance(30);
    // Press and release share one draw, so the key comes either alone or with a whole tap in the
    // same frame.
    rig_.run({.pointer = aim(), .first = {with_tap, with_tap}, .keys = {pressed}});
}

// Fights and fishing need time to come to anything.
void random_player::linger() {
    const room_id room = rig_.game().room();
    rig_.wait(random_.between(1, room == room_id::hunt || room == room_id::normal ? 900 : 120));
}

void random_player::answer_box() {
    // Leaving is agreed to less often than other questions, or few visits would last.
    const bool agrees = random_.chance(rig_.game().imf == message::escape ? 30 : 80);
    agrees ? tap_first<text_box_ok_background>() : tap_first<text_box_no_background>();
}

void random_player::answer_prompt() {
    // Before the first relaunch by an ordeal the list is empty, and then only rubbish is typed.
    const bool sensible = !known_codes.empty() && random_.chance(70);
    rig_.run({.answer = sensible ? random_.one_of(known_codes) : rubbish(random_)});
}

void random_player::set_out() {
    const auto wanted = random_.chance(60) ? landmark::name::dmg_widget : landmark::name::monry_text;
    const auto* way_out = rig_.game().all<landmark>().find([&](const auto& each) { return each.known_as == wanted; });
    // Where the landmark is missing nothing is pressed, and the caller simply goes on with its
    // turns.
    if (way_out) tap(spot_on(*way_out));
}

void random_player::go_home() {
    constexpr int most_steps = 100;
    for (int steps = 0; !at_home(rig_.game()); ++steps) {
        // The limit turns a dead end into a fault instead of an endless loop. Being home is tested
        // first, so a hundredth step that succeeds still counts.
        if (steps == most_steps) throw fault{"no way home from " + whereabouts(rig_.game())};
        if (rig_.game().ended()) rig_.relaunch();
        step_homeward();
        rig_.wait(5);
    }
}

// Does one thing for whatever lies on top, in the order in which things cover each other: a
// prompt, a fade, a message box, help, popups, and only then the controls of the room itself.
// Moving a lower case up would send taps to controls that can't be reached yet.
void random_player::step_homeward() {
    auto& game = rig_.game();
    if (game.prompt()) return rig_.run({.answer = ""});
    if (game.exists<curtain>()) return rig_.wait(10);
    if (game.exists<text_box_background>()) {
        // Only these two questions bring the village nearer when agreed to; any other is declined,
        // so that going home doesn't buy or use up something on the way.
        const bool leads_home = game.imf == message::escape || game.imf == message::new_game;
        leads_home ? tap_first<text_box_ok_background>() : tap_first<text_box_no_background>();
    } else if (game.exists<guide_icon1>()) {
        tap(help_close_button);
    } else if (game.popup_open()) {
        // The tap may miss its purpose; the popup is then still there at the next step, which
        // tries another spot.
        tap(anywhere());
    } else if (const auto* panel = game.first<item_upgrade_system>(); panel && game.on_lower_screen()) {
        put_away(*panel);
    } else if (game.on_lower_screen()) {
        tap_first<item_room_change>();
    } else if (game.in_village() || is_waiting_room(game.room())) {
        // The conditions below do the tapping themselves: each is tried only if the one before
        // found no instance, so at most one tap is made.
        tap_first<controller>();
    } else if (!tap_first<start_village>() && !tap_first<new_>() && !tap_first<hunting_escape>()) {
        tap(exit_area.centre());
    }
}

// It may have been dragged so far that its button is out of sight.
void random_player::put_away(const item_upgrade_system& panel) {
    // Positions are in the world and touches in the view, hence the subtraction. A panel at 100,
    // 400 under a view at 0, 320 has its button at pixel 152, 145.
    const point button = panel.position() + upgrade_close_button - rig_.game().view;
    if (rect::at({}, screen_size).contains(button)) return tap(button);
    // This only brings the panel to the middle of the screen; a later step finds the button within
    // reach and closes it.
    carry(panel.box().centre() - rig_.game().view, screen_size * 0.5, 1);
}

void random_player::tap(point at) {
    rig_.run({.pointer = at, .first = {.pressed = true}});
    rig_.run({.pointer = at, .first = {.released = true}});
}

void random_player::carry(point from, point to, int frames) {
    rig_.run({.pointer = from, .first = {.pressed = true}});
    // The factor 1.0 keeps the division from being one of whole numbers, which would give 0 until
    // the last step. With 3 frames the finger stands at a third, two thirds and exactly at the
    // goal.
    for (int i = 1; i <= frames; ++i) rig_.run({.pointer = from + (to - from) * (1.0 * i / frames)});
    // The rig holds the pointer where it was last, so the finger rests on the goal before it lets
    // go.
    rig_.wait(random_.between(0, 2));
    rig_.run({.pointer = to, .first = {.released = true}});
}

// Tells whether there is one.
template <class T>
bool random_player::tap_first() {
    const T* target = rig_.game().first<T>();
    if (target) tap(spot_on(*target));
    return target != nullptr;
}

// Strips, shelves and panels have controls that are no instances; only the stray share finds those.
point random_player::aim() {
    // The last tiles lie two scrolls away, and every choice rewinds the strip.
    if (is_waiting_room(rig_.game().room()) && random_.chance(30)) return right_arrow;
    // In a waiting room only a tenth of the aims go for an instance, because its tiles are among
    // the controls that are none.
    const instance* target =
        random_.chance(is_waiting_room(rig_.game().room()) ? 10 : 65) ? something_on_view() : nullptr;
    return target ? spot_on(*target) : anywhere();
}

point random_player::anywhere() {
    const rect view = rig_.game().view_area();
    return {random_.real(0, view.width()), random_.real(0, view.height())};
}

point random_player::spot_on(const instance& target) {
    const rect box = target.box();
    // Stays within nine tenths of the box: 40 pixels wide gives at most 18 off the centre, 2 short
    // of the edge.
    const point off_centre{box.width() * random_.real(-0.45, 0.45), box.height() * random_.real(-0.45, 0.45)};
    return box.centre() + off_centre - rig_.game().view;
}

// Each class is as likely as any other, or a full box of items would draw every touch.
const instance* random_player::something_on_view() {
    const auto& game = rig_.game();
    std::vector<std::type_index> classes;
    std::vector<const instance*> shown;
    for (const auto& any : game.all<actor>()) {
        // Leaves out whatever sits exactly on the view's corner, and whatever has its centre out
        // of sight.
        if (any.position() == game.view || !game.view_area().contains(any.box().centre())) continue;
        shown.push_back(&any);
        if (std::ranges::count(classes, std::type_index{typeid(any)}) == 0) classes.emplace_back(typeid(any));
    }
    if (shown.empty()) return nullptr;
    // With fifty items of one class and a single button on view, the button is still chosen half
    // the time.
    const auto chosen = random_.one_of(classes);
    std::erase_if(shown, [&](const instance* any) { return chosen != typeid(*any); });
    return random_.one_of(shown);
}

} // namespace dornwick
