/*
 * Gives attack kinds their motion by setting position, direction, speed and gravity, which then
 * carry the attack between steps. Launch hooks run once, after the attack has been placed at its
 * start, so the nearest enemy is the one nearest to that start. Step hooks run from the same frame
 * on and look for the nearest enemy afresh, from wherever the attack is by then. Angles are in
 * degrees, with 0 to the right and 90 up.
 */
#include "units/attacks/flight.h"

#include "core/game.h"
#include "units/attacks/parent_attack.h"

#include <algorithm>
#include <cmath>

namespace dornwick {

namespace {

constexpr double rightward = 0;
constexpr double upward = 90;
constexpr double leftward = 180;
constexpr double downward = 270;

// Gives a constant speed from the first frame, unlike the hooks that set gravity, under which an
// attack gains speed as it goes.
void set_off(parent_attack& attack, double direction) {
    attack.direction = direction;
    attack.speed = attack.pace();
}

// Turns the heading only and leaves the speed alone. With no enemy left, the attack flies straight
// on.
void home(parent_attack& attack, double turn_rate) {
    const unit* enemy = attack.nearest_enemy();
    if (enemy) attack.direction = steered(attack.direction, bearing(attack.position(), enemy->position()), turn_rate);
}

} // namespace

double steered(double heading, double bearing, double rate) {
    // Brings the bearing within half a turn of the heading, so that the turn goes the short way
    // round: from 350 toward 10 the bearing becomes 370, a turn of +20 instead of -340.
    if (std::abs(bearing - heading) > 180) bearing += bearing < heading ? 360 : -360;
    heading = std::fmod(heading + std::clamp(bearing - heading, -rate, rate), 360);
    // Once the rest of the turn is no more than the rate, the bearing itself is taken, so the
    // heading doesn't swing about it. From 0 toward 90 at 20 it goes 20, 40, 60, 90.
    return normal_angle(std::abs(bearing - heading) <= rate ? bearing : heading);
}

namespace flight {

void to_enemys_x(parent_attack& attack) {
    if (const unit* enemy = attack.nearest_enemy()) attack.x = enemy->x;
}

void onto_enemy(parent_attack& attack) {
    if (const unit* enemy = attack.nearest_enemy()) attack.move_to(enemy->position());
}

void onto_enemys_brow(parent_attack& attack) {
    if (const unit* enemy = attack.nearest_enemy()) attack.move_to({enemy->x, enemy->y - 5});
}

void over_enemy(parent_attack& attack) {
    if (const unit* enemy = attack.nearest_enemy()) attack.move_to({enemy->x, enemy->y - attack.origin().y});
}

void fall_on_enemy(parent_attack& attack) {
    const unit* enemy = attack.nearest_enemy();
    if (!enemy) return;
    attack.x = enemy->x;
    attack.gravity = attack.pace();
}

// Sets off even when there is no enemy, straight down from the start, whereas fall_on_enemy then
// gets no gravity.
void sink_on_enemy(parent_attack& attack) {
    to_enemys_x(attack);
    set_off(attack, downward);
}

void rise_at_enemy(parent_attack& attack) {
    to_enemys_x(attack);
    set_off(attack, upward);
}

void pull_ahead(parent_attack& attack) {
    attack.gravity = attack.pace();
    attack.gravity_direction = attack.forward();
}

// The direction is fixed here: the attack speeds up toward where the enemy was at the launch and
// doesn't follow it afterwards.
void aim(parent_attack& attack) {
    const unit* enemy = attack.nearest_enemy();
    if (!enemy) return;
    attack.gravity = attack.pace();
    attack.gravity_direction = bearing(attack.position(), enemy->position());
    if (attack.kind.look.turned) attack.image_angle = attack.gravity_direction;
}

void run_ahead(parent_attack& attack) {
    set_off(attack, attack.forward());
}

void run_ahead_unevenly(parent_attack& attack) {
    run_ahead(attack);
    attack.speed -= attack.game().random.real(0, 1);
}

// Ignores the user's x and starts at the screen edge behind the facing, out by the picture's
// origin, so that it crosses the whole screen.
void sweep_from_behind(parent_attack& attack) {
    attack.x = attack.facing() > 0 ? -attack.origin().x : screen_size.x + attack.origin().x;
    run_ahead(attack);
}

void pick_a_spot(parent_attack& attack) {
    attack.leeway = attack.game().random.real(-4, 4);
}

// The start must be noted here, as patrol measures from it how far the attack has strayed.
void mark_out_patrol(parent_attack& attack) {
    attack.start_x = attack.x;
    attack.leeway = attack.game().random.real(30, 70);
    pull_ahead(attack);
}

void spin(parent_attack& attack) {
    attack.image_angle += 20;
}

void roll_once_grown(parent_attack& attack) {
    constexpr int grown_frame = 10;
    // Frames advance by fractions, so the index is compared with a tolerance. Repeating pull_ahead
    // in later steps only sets the same values again.
    if (attack.image_index >= grown_frame - tolerance) pull_ahead(attack);
}

void whirl_to_a_halt(parent_attack& attack) {
    attack.image_angle += 30 * attack.facing();
    // The age grows by one a step, so this equality holds in one step only. The whirling goes on
    // after the halt.
    if (attack.age() == frames_per_second) attack.speed = 0;
}

void run_after_a_second(parent_attack& attack) {
    if (attack.age() == frames_per_second) run_ahead(attack);
}

void stop_on_enemy(parent_attack& attack) {
    const auto reached = [&](const unit& enemy) { return std::abs(enemy.x - attack.x) < 10 && attack.touches(enemy); };
    if (attack.enemies().find(reached)) attack.speed = 0;
}

void turn_then_home(parent_attack& attack) {
    // The picture shows the heading from before this step's turn; home_then_turn shows the one
    // after it.
    attack.image_angle = attack.direction;
    home(attack, 20);
}

void home_then_turn(parent_attack& attack) {
    home(attack, 20);
    attack.image_angle = attack.direction;
}

void haunt(parent_attack& attack) {
    // The gain itself grows each step: at pace 0.001, 60 steps add 0.001 * (1 + 2 + ... + 60) =
    // 1.83 to the speed.
    attack.speed += attack.pace() * (attack.age() + 1);
    home(attack, 35);
}

void chase(parent_attack& attack) {
    const unit* enemy = attack.nearest_enemy();
    if (enemy) attack.step_toward(enemy->position() + point{attack.leeway, attack.leeway}, attack.pace());
}

void cling_and_pulse(parent_attack& attack) {
    constexpr int swelling = 30; // frames from scale 1 to scale 4, and as many back
    onto_enemy(attack);
    // The phase runs from 0 to 59: at age 29 it is 30 and the scale is 4, and at age 59 it is 0
    // and the scale is back to 1.
    const int phase = (attack.age() + 1) % (2 * swelling);
    const double scale = 1 + 0.1 * (swelling - std::abs(phase - swelling));
    attack.image_scale = {scale * attack.facing(), scale};
}

void hover_after(parent_attack& attack) {
    if (const unit* enemy = attack.nearest_enemy()) attack.step_toward({enemy->x, attack.y}, attack.pace());
}

void bounce_between_edges(parent_attack& attack) {
    const double left = attack.size().x;
    const double right = screen_size.x - left;
    const bool at_an_edge = attack.x <= left || attack.x >= right;
    // At an edge the strong inward pull brakes the attack and turns it back. Between the edges the
    // weak pull keeps the direction it was last given.
    attack.gravity = at_an_edge ? 1 : attack.pace();
    if (at_an_edge) attack.gravity_direction = attack.x <= left ? rightward : leftward;
    // Holding x on the edge keeps the test above true until the speed has turned inward.
    attack.x = std::clamp(attack.x, left, right);
}

void patrol(parent_attack& attack) {
    const double strayed = attack.x - attack.start_x;
    const double homeward = strayed < 0 ? rightward : leftward;
    // With a start at 200 and a leeway of 50, the pull is to the left from x 250 on, to the right
    // up to x 150, and forward in between.
    attack.gravity_direction = std::abs(strayed) >= attack.leeway ? homeward : attack.forward();
}

} // namespace flight

} // namespace dornwick
