/*
 * Launches attacks in an arena and checks the way from launch to damage: an attack carries its
 * user's strength and side, decides after a delay or on touch, and the decision picks victims and
 * deals volleys, pushes and buffs. Most tests lay their own row over an attack kind before the
 * launch, so that timing and reach are known. Damage has a random spread, which is why hits are
 * counted by rounding.
 */
#include "arena.h"
#include "core/controller.h"
#include "units/attacks/att_decision.h"
#include "units/attacks/def_formula.h"
#include "units/attacks/effects.h"
#include "units/attacks/point_text.h"
#include "units/buffs/buff.h"

namespace dornwick {

namespace {

constexpr int at_users_feet = 7; // kinds chosen for their placement
constexpr int aimed_shot = 9;

// A single decision two frames after the launch, over the whole screen.
attack_row sweeping_row() {
    attack_row row;
    row.cont_time = 1;
    row.att_delay = 2;
    row.range_x = row.range_y = 1000;
    row.att_num = row.unit_num = 1;
    row.coef = 1;
    return row;
}

// Every hit is within 5 % of the attack, so a few of them can be counted by the damage.
double hits_on(const unit& victim) {
    // Three hits do 285 to 315 and round to 3; up to nine hits, the spread can't add up to half an
    // attack.
    return rounded((arena::full_hp - victim.hp) / arena::base_attack);
}

} // namespace

TEST(def_formula, weighs_defence_and_critical_power) {
    // The last argument holds the roll for a critical hit and the spread. 200 * 0.95 is 190; a
    // defence of 10 halves 200 * 1.05 to 105.
    EXPECT_EQ(def_formula(200, 0, 0, 0, {50, 0.95}), (hit{190, false}));
    EXPECT_EQ(def_formula(200, 10, 0, 0, {50, 1.05}), (hit{105, false}));
    EXPECT_EQ(def_formula(1, 990, 0, 0, {50, 1}), (hit{0, false}));
    EXPECT_EQ(def_formula(200, 10, 40, 40, {0, 1}), (hit{100, false}));
    // Power 90 less resistance 40 leaves 50, which is critical up to a roll of 10. It adds 50 % of
    // the damage before the spread: 102 + 50 = 152, not 153.
    EXPECT_EQ(def_formula(200, 10, 90, 40, {10, 1.02}), (hit{152, true}));
    EXPECT_EQ(def_formula(200, 10, 90, 40, {10.01, 1.02}), (hit{102, false}));
    // Even a surplus of 400 is critical only up to a roll of 30, but its extra damage counts in
    // full: 100 + 400.
    EXPECT_EQ(def_formula(200, 10, 400, 0, {30, 1}), (hit{500, true}));
    EXPECT_EQ(def_formula(200, 10, 400, 0, {30.01, 1}), (hit{100, false}));
}

TEST(attack, carries_the_bonus_of_the_side_that_its_user_is_on) {
    arena play;
    play.state().costume_list = "012110";
    play.game().system().zone_penalty = 30;
    auto& pet = play.pet(100);
    // Four places in the list aren't 0, and each adds 1 % for the pets. Once confused, the pet
    // fights for the monsters and gets the zone's 30 % instead, except for a cast, which keeps the
    // 104.
    EXPECT_EQ(play.launch(pet, aimed_shot)->carried().att, 104);
    create_buff(pet, buff_kind::confusion, 5, 0);
    clear_attacks(play.game());
    launch_attack(pet, aimed_shot, 0);
    EXPECT_EQ(play.the<parent_attack>().carried().att, 130);
    EXPECT_EQ(play.the<parent_attack>().carried().att_target(), side::pets);
    clear_attacks(play.game());
    cast_attack(pet, aimed_shot, 0);
    EXPECT_EQ(play.the<parent_attack>().carried().att, 104);
}

TEST(attack, decides_after_its_delay_and_then_at_its_interval_until_its_time_is_up) {
    arena play;
    auto row = sweeping_row();
    // Decisions fall on frames 5, 15 and 25; the attack is gone on frame 29, before a fourth.
    row.att_delay = 5;
    row.type = 10;
    play.define(at_users_feet, row);
    auto& pet = play.pet(100);
    auto& monster = play.monster(200);
    const auto attack = play.launch(pet, at_users_feet);
    play.step(4);
    EXPECT_EQ(hits_on(monster), 0);
    play.step();
    EXPECT_EQ(hits_on(monster), 1);
    EXPECT_EQ(play.count<damage_effect>(), 1);
    play.step(23);
    EXPECT_TRUE(attack);
    EXPECT_EQ(hits_on(monster), 3);
    play.step();
    EXPECT_FALSE(attack);
    play.step(40);
    EXPECT_EQ(play.count<damage_effect>() + play.count<point_text>(), 0);
}

TEST(attack, without_a_delay_hits_once_on_touch) {
    arena play;
    auto row = sweeping_row();
    row.cont_time = 5;
    row.att_delay = 0;
    row.type = 1;
    play.define(aimed_shot, row);
    auto& pet = play.pet(100);
    auto& monster = play.monster(200);
    const auto shot = play.launch(pet, aimed_shot);
    // The shot vanishes on touch, but its damage comes some frames later.
    play.step_until([&] { return monster.box().contains(shot->position()); }).step(2);
    EXPECT_FALSE(shot);
    EXPECT_EQ(hits_on(monster), 0);
    play.step(20);
    EXPECT_EQ(hits_on(monster), 1);
}

TEST(att_decision, takes_the_nearest_inside_its_box_and_never_a_latecomer) {
    arena play;
    auto row = sweeping_row();
    // The box reaches 80 to either side of the pet at 160, so the monster at 280 is out. Those at
    // 190 and 120 are nearer than the one at 220 and take both places.
    row.range_x = 160;
    row.att_num = 3;
    row.att_again = 5;
    row.unit_num = 2;
    play.define(at_users_feet, row);
    auto& pet = play.pet(160);
    auto& outside = play.monster(280);
    auto& third = play.monster(220);
    auto& second = play.monster(120);
    auto& nearest = play.monster(190);
    play.launch(pet, at_users_feet);
    play.step(2);
    EXPECT_EQ(hits_on(nearest), 1);
    EXPECT_EQ(hits_on(third), 0);

    // The volleys on frames 7 and 12 go on without the attacker. The free place passes to third
    // and not to the closer latecomer, which wasn't there when the decision was made.
    nearest.destroy();
    pet.destroy();
    auto& latecomer = play.monster(165);
    play.step(20);
    EXPECT_EQ(hits_on(second), 3);
    EXPECT_EQ(hits_on(third), 2);
    EXPECT_EQ(hits_on(outside) + hits_on(latecomer), 0);
    EXPECT_EQ(play.count<parent_attack>() + play.count<att_decision>(), 0);
}

TEST(att_decision, shares_the_push_among_its_volleys_and_doubles_it_for_critical_hits) {
    arena play;
    auto row = sweeping_row();
    row.att_num = 20;
    row.att_again = 1;
    row.unit_num = 2;
    play.define(at_users_feet, row);
    auto& pet = play.pet(200);
    pet.total[stat::dis] = 150;
    auto& monster = play.monster(150);
    auto& cornered = play.monster(monster.origin().x + 1);
    // Resistance equal to the attacker's critical power rules out critical hits on this one, so
    // the critical texts counted below belong to monster.
    cornered.total[stat::dec] = 150;
    play.launch(pet, at_users_feet, 10);
    play.step(25);
    const auto critical = [](const point_text& text) { return text.form == point_form::critical; };
    const auto criticals = static_cast<double>(std::ranges::count_if(play.game().all<point_text>(), critical));
    EXPECT_GT(criticals, 0);
    // Twenty volleys share the push of 10, half a pixel each, and a critical one pushes another
    // half.
    EXPECT_DOUBLE_EQ(monster.x, 150 - 10 - 0.5 * criticals);
    EXPECT_EQ(cornered.x, cornered.origin().x);
}

TEST(att_decision, gives_its_buff_to_whom_the_row_names_in_the_first_volley_only) {
    const std::array<std::array<bool, 4>, 4> by_buff_target{{
        // attacker, its friend, the one hit, another enemy
        {true, false, false, false},
        {false, false, true, true},
        {true, true, false, false},
        {false, false, true, false},
    }};
    for (int buff_target = 0; buff_target < 4; ++buff_target) {
        arena play;
        auto row = sweeping_row();
        row.att_num = 2;
        row.att_again = 40;
        row.buff_id = static_cast<int>(buff_kind::attack_up);
        row.buff_rate = 100;
        row.buff_target = buff_target;
        row.buff_cont_time = 1;
        play.define(at_users_feet, row);
        const std::array units{&play.pet(100), &play.pet(50), &play.monster(200), &play.monster(250)};
        play.launch(*units[0], at_users_feet);
        play.step(2);
        for (std::size_t i = 0; i < units.size(); ++i) {
            EXPECT_EQ(units[i]->buffs.has(buff_kind::attack_up), by_buff_target[buff_target][i]) << buff_target;
        }
        // The second volley falls on frame 42, when the buff of one second has run out; a buff
        // found now would have come from it.
        play.step(41);
        EXPECT_EQ(hits_on(*units[2]), 2);
        EXPECT_EQ(play.count<buff>(), 0);
    }
}

TEST(att_decision, feeds_life_steal_with_the_whole_damage_of_a_killing_blow) {
    arena play;
    play.define(at_users_feet, sweeping_row());
    auto& monster = play.monster(200);
    play.pet(100).hp = 1;
    monster.hp = 1000;
    create_buff(monster, buff_kind::life_steal, 5, 0.5);
    play.launch(monster, at_users_feet);
    play.step(10);
    // Half of a blow of about 100. Counting just the 1 hit point that the pet had left would heal
    // next to nothing.
    EXPECT_NEAR(monster.hp, 1050, 3);
}

} // namespace dornwick
