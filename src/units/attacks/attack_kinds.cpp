/*
 * Holds a constant table with one entry per attack kind and finds entries by number. An entry
 * gives a start, built with the small height helpers, and hooks from flight and support that move
 * the attack or act on units. parent_attack works through it: in its first step it places itself
 * by the distance ahead and the height and runs the launch hook, and from then on it runs the step
 * hook. The pace means nothing by itself: pull_ahead and aim take it as gravity, run_ahead as
 * speed, and haunt as a growing addition to the speed.
 */
#include "units/attacks/attack_kinds.h"

#include "core/rooms.h"
#include "engine/rows.h"
#include "units/attacks/flight.h"
#include "units/attacks/support.h"

#include <array>

namespace dornwick {

namespace {

using namespace flight;
using namespace support;
using from = start_height::from;

// Offsets count downward, as y does on the screen: lower(3) for a user at y 100 starts the attack
// at 103.
constexpr start_height lower(double by) {
    return {from::user, by};
}
// The sign is turned here so that entries give a plain distance upward: higher(10) for a user at y
// 100 starts at 90.
constexpr start_height higher(double by) {
    return {from::user, -by};
}
// Measured from the user's y less its origin's y: with y 100 and an origin 20 down, overhead(40)
// gives 100 - 20 - 40 = 40.
constexpr start_height overhead(double by) {
    return {from::users_head, -by};
}
// parent_attack takes off half the picture's height, so on_line(140) puts a picture 40 high at y
// 120, with its lower edge on 140 if its origin is halfway down.
constexpr start_height on_line(double y) {
    return {from::line, y};
}
// An absolute y for the attack's position, with no allowance for the picture's height. So
// at_y(floor_y) starts lower than on_floor does, by half the picture.
constexpr start_height at_y(double y) {
    return {from::view, y};
}
constexpr start_height level = lower(0);
constexpr start_height on_floor = on_line(floor_y);
// With no offset the start is y 0 less the picture's own origin, so a picture whose origin is in
// the middle begins just above the view.
constexpr start_height in_the_sky{from::top_edge};
// The same height that glow_on in support.cpp gives the glows under allies. Change both together,
// or the user's glow and theirs no longer line up.
constexpr start_height underfoot{from::users_feet, -glow_lift};

// Without hooks the attack stays where it starts. This fills the conduct's place in entries that
// go on to give a look.
constexpr conduct stands{};
constexpr attack_look doubled{.scale = 2};
// The launch turns such a picture to the forward angle, and hooks such as aim and turn_then_home
// turn it again to suit the flight.
constexpr attack_look turned{.turned = true};
// A larger depth is drawn farther back, so these lie behind attacks at the usual -840.
constexpr int behind_units = -770;

// Number, picture, frame speed, pixels ahead of the user, height, {at launch, every step, pace}, look.
constexpr auto kinds = std::to_array<attack_kind>({
    // Standing by the user
    {7, spr::attack7, 1, 0, on_floor},
    {31, spr::attack31, 0.3, 0, on_floor},
    {33, spr::attack33, 0.3, 0, on_floor, stands, {.depth = -850}},
    {6, spr::attack6, 1, 40, on_floor},
    {22, spr::attack22, 1, 40, lower(3)},
    {24, spr::attack24, 0.2, 40, on_floor},
    {32, spr::attack32, 0.4, 80, on_floor},
    {42, spr::attack42, 0.6, 75, on_floor},
    {73, spr::attack73, 0.3, 70, on_floor, stands, doubled},
    {74, spr::attack74, 0.3, 85, level, stands, doubled},
    {75, spr::attack75, 0.2, 90, on_floor, stands, doubled},
    {81, spr::attack81, 0.3, 50, on_floor},
    {84, spr::attack84, 0.5, 81, level},
    {100, spr::attack100, 0.3, 60, on_floor},

    // Standing at the nearest enemy
    {1, spr::attack1, 0, 0, level, {onto_enemy}},
    {14, spr::attack14, 1, 0, level, {onto_enemy}},
    {16, spr::attack16, 0.6, 0, level, {onto_enemy}},
    {55, spr::attack55, 0.3, 0, level, {onto_enemy}},
    {65, spr::attack65, 0.2, 0, level, {onto_enemys_brow}},
    {72, spr::attack72, 0.3, 0, level, {over_enemy}},
    {29, spr::attack29, 0.3, 0, on_floor, {to_enemys_x}, {.depth = behind_units}},
    {34, spr::attack34, 0.2, 0, on_floor, {to_enemys_x}},
    {45, spr::attack45, 0.3, 0, on_floor, {to_enemys_x}},
    {50, spr::attack50, 0.4, 0, on_floor, {to_enemys_x}},
    {51, spr::attack51, 0.3, 0, on_line(140), {to_enemys_x}},
    {56, spr::attack56, 0.3, 0, on_floor, {to_enemys_x}, doubled},
    {59, spr::attack59, 0.3, 0, on_floor, {to_enemys_x}, {.scale = 2, .depth = behind_units}},
    {85, spr::attack85, 0.3, 30, on_line(143), {to_enemys_x}},
    {89, spr::attack89, 0.5, 0, on_floor, {to_enemys_x}},
    {106, spr::attack106, 0.3, 0, on_line(144), {to_enemys_x}, {.scale = 2.5}},
    {41, spr::attack41, 0.4, 0, higher(10), {to_enemys_x}},
    {101, spr::attack101, 0.3, 0, on_floor, {to_enemys_x}},

    // Falling
    {5, spr::attack5, 0.3, 0, in_the_sky, {fall_on_enemy, nullptr, 0.2}},
    {10, spr::attack10, 0.3, 0, in_the_sky, {fall_on_enemy, nullptr, 0.1}},
    {39, spr::attack39, 0.2, 0, in_the_sky, {sink_on_enemy, nullptr, 2}},

    // Forward shots
    {8, spr::attack8, 0.5, 0, level, {pull_ahead, nullptr, 0.2}},
    {13, spr::attack13, 0.3, 15, level, {pull_ahead, nullptr, 0.2}},
    {18, spr::attack18, 1, 46, lower(5), {pull_ahead, nullptr, 0.2}},
    {20, spr::attack20, 1, 12, on_floor, {pull_ahead, nullptr, 0.2}},
    {25, spr::attack25, 0.2, 0, level, {pull_ahead, nullptr, 0.2}},
    {40, spr::attack40, 0.2, 0, on_floor, {pull_ahead, nullptr, 0.2}},
    {67, spr::attack67, 0.3, 30, on_floor, {nullptr, roll_once_grown, 0.5}},
    {79, spr::attack79, 0.3, 30, on_floor, {pull_ahead, nullptr, 0.2}},

    // Aimed shots
    {4, spr::attack4, 0.3, 0, higher(10), {aim, spin, 0.1}},
    {9, spr::attack9, 0.6, 0, level, {aim, nullptr, 0.1}},
    {11, spr::attack11, 1, 0, in_the_sky, {aim, nullptr, 0.2}, turned},
    {15, spr::attack15, 1, 0, level, {aim, nullptr, 0.1}},
    {17, spr::attack17, 1, 0, level, {aim, nullptr, 1}},
    {66, spr::attack66, 0.3, 20, higher(30), {aim, nullptr, 0.1}},
    {82, spr::attack82, 0.9, 0, at_y(60), {aim, nullptr, 0.2}, turned},
    {105, spr::attack105, 0.4, 0, at_y(floor_y), {aim, nullptr, 0.2}, turned},

    // At a constant speed
    {35, spr::attack35, 0.2, 0, on_floor, {sweep_from_behind, nullptr, 3.3}},
    {43, spr::attack43, 0.1, 0, higher(35), {run_ahead, whirl_to_a_halt, 2}, {.depth = -790}},
    {86, spr::attack86, 0.3, 0, on_floor, {run_ahead, nullptr, 6}},
    {96, spr::attack96, 0.5, 50, on_floor, {run_ahead, nullptr, 6}},
    {103, spr::attack103, 0.7, 0, on_floor, {run_ahead, stop_on_enemy, 6}},
    {107, spr::attack107, 0.7, 0, on_line(floor_y - 10), {run_ahead, stop_on_enemy, 6}},
    {104, spr::attack104, 0.3, 50, on_floor, {nullptr, run_after_a_second, 6}, {.alpha = 0.9}},
    {83, spr::attack83, 0, 0, on_floor, {rise_at_enemy, nullptr, 0.5}, doubled},

    // Homing
    {71, spr::attack71, 0.5, 0, level, {run_ahead, turn_then_home, 5}, turned},
    {98, spr::attack98, 0.5, 0, overhead(40), {run_ahead_unevenly, home_then_turn, 5}, turned},
    {23, spr::attack23, 0.6, 0, level, {onto_enemy, haunt, 0.001}},

    // Followers
    {69, spr::attack69, 0.3, 10, higher(5), {pick_a_spot, chase, 1.5}},
    {30, spr::attack30, 0.3, 0, level, {nullptr, cling_and_pulse}, {.depth = behind_units}},
    {97, spr::attack97, 0.3, 0, at_y(50), {to_enemys_x, hover_after, 1.5}},

    // Bouncers
    {28, spr::attack28, 0.4, 0, level, {pull_ahead, bounce_between_edges, 0.05}},
    {91, spr::attack91, 0.2, 0, on_floor, {mark_out_patrol, patrol, 0.05}},

    // Support
    {21, spr::attack21, 1, 0, on_floor, {breeze}},
    {64, spr::attack64, 0.3, 0, in_the_sky, {drop_on_most_hurt, heal_on_contact, 0.5}},
    {70, spr::attack70, 0.3, 0, underfoot, {bloom}},
    {94, spr::attack94, 0.3, 0, overhead(heal_mark_lift), {.launch = mend, .adorn = mark_mended}},
    {99, spr::attack99, 0.3, 0, underfoot, {shine_on_all}},
    {68, spr::attack68, 0.3, 10, level, {aim, raise_graves, 0.1}},
    {93, spr::attack93, 0.3, 0, on_floor, {.launch = raise_wall, .collide = hold_monsters}},
    {95, spr::attack95, 0.3, 0, level, {warp_enemy}},
});

} // namespace

// The order is by manner of movement, not by number, so it can't be searched as a sorted list. The
// table is static, so the span stays valid.
std::span<const attack_kind> attack_kinds() {
    return kinds;
}

// Numbers must stay unique, as a lookup yields a single entry. parent_attack keeps a reference to
// that entry, which holds because the table is static and constant.
const attack_kind* find_attack_kind(int number) {
    return find_row(kinds, &attack_kind::number, number);
}

} // namespace dornwick
