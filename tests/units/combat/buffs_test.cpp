/*
 * Puts buffs on pets and monsters in a small arena, advances it frame by frame and reads what the
 * target shows: its stats, hit points, side and place. The calls to create_buff name the target,
 * the kind, the time in seconds and a value whose meaning depends on the kind. Thirty frames make
 * a second, and several checks sit just before and just after the frame of a change.
 */
#include "units/buffs/buff.h"

#include "arena.h"
#include "units/graves/grave_pet.h"

#include <map>

namespace dornwick {

namespace {

// Hit points, defence, attack, critical resistance, critical power and the two skill rates.
constexpr stat_set numbers(std::array<double, 7> n) {
    // A shorter list leaves the rest at zero: numbers({0, 20}) is a defence of 20 and nothing
    // else.
    return {{{n[0], n[1], n[2], n[3], n[4]}}, n[5], n[6]};
}

} // namespace

TEST(buff, every_kind_changes_its_stats_and_gives_back_exactly_that) {
    using enum buff_kind;
    // With the value 0.2, attack gains 40 from the 100 + 100 of unit_up and unit_equip, and
    // defence gains 20 from 80 + 21, without the fraction. A kind that isn't listed must leave the
    // stats alone.
    const std::map<buff_kind, stat_set> changes{
        {silence, numbers({0, 0, 0, 0, 0, -1000, -1000})},
        {defence_down, numbers({0, -20})},
        {defence_up, numbers({0, 20})},
        {attack_down, numbers({0, 0, -40})},
        {attack_up, numbers({0, 0, 40})},
        {critical_down, numbers({0, 0, 0, 0, -12})},
        {critical_up, numbers({0, 0, 0, 0, 12})},
        {skill1_down, numbers({0, 0, 0, 0, 0, -0.2})},
        {skill1_up, numbers({0, 0, 0, 0, 0, 0.2})},
        {skill2_down, numbers({0, 0, 0, 0, 0, 0, -0.2})},
        {skill2_up, numbers({0, 0, 0, 0, 0, 0, 0.2})},
        {revival_shield, numbers({0, 1e7})},
        {soul_defence, numbers({0, 20})},
        {soul_attack, numbers({0, 0, 40})},
        {soul_skill, numbers({0, 0, 0, 0, 0, 0.2})},
        {max_hp_up, numbers({0.2})},
        {frenzy, numbers({0, 0, 0, 0, 0, 1000})},
        {bulwark, numbers({2000, 20, 0, 6})},
        {skills_down, numbers({0, 0, 0, 0, 0, -0.2, -0.2})},
        {weaken, numbers({0, 0, -40, 0, -12})},
    };
    arena play;
    auto& pet = play.pet(100);
    pet.unit_equip = numbers({0, 21, 100, 10, 10});
    for (int id = 1000000; id <= 1000030; ++id) {
        SCOPED_TRACE(id);
        const buff_kind kind{id};
        pet.unit_up = numbers({10000, 80, 100, 20, 50, 30, 20});
        create_buff(pet, kind, 1, 0.2);
        play.step(29);
        EXPECT_EQ(pet.buffs.has(kind), id != 1000000 && id != 1000030);
        EXPECT_EQ(pet.unit_buff, changes.contains(kind) ? changes.at(kind) : stat_set{});
        EXPECT_EQ(pet.team_target, kind == confusion ? side::monsters : side::pets);

        // The stats change while the buff is on. Working out the amount anew at its end would give
        // about 20 for attack instead of the 40 that was added, and unit_buff would not return to
        // zero.
        pet.unit_up = numbers({20000, 1, 1, 1, 1});
        play.step();
        EXPECT_FALSE(pet.buffs.has(kind));
        EXPECT_EQ(pet.unit_buff, stat_set{});
        EXPECT_EQ(pet.team_target, side::pets);
    }
}

TEST(buff, a_second_of_its_kind_changes_neither_time_nor_amount) {
    arena play;
    auto& pet = play.pet(100);
    create_buff(pet, buff_kind::attack_up, 1, 0.5);
    create_buff(pet, buff_kind::attack_up, 9, 2);
    create_buff(pet, buff_kind::soul_attack, 0, 0.1);
    play.step();
    // 100 + 50 + 10: the second attack_up adds nothing, while soul_attack is another kind and
    // counts.
    EXPECT_EQ(pet.total[stat::dmg], 160);
    // The icons form a row centred on the pet, each with one pixel to spare: two begin a whole
    // such width to the left of pet.x, one alone half a width.
    EXPECT_EQ(play.the<buff>().position(), (point{pet.x - play.the<buff>().size().x - 1, pet.box().top - 15}));
    play.step(30);
    EXPECT_EQ(pet.total[stat::dmg], 110);
    EXPECT_EQ(play.the<buff>().x, pet.x - (play.the<buff>().size().x + 1) / 2);
}

TEST(buff, ticks_in_the_next_frame_and_then_once_a_second) {
    struct course {
        buff_kind kind;
        double value;
        double before, after_one_tick, after_three;
    };
    // A tick takes the same amount each time: burn goes 1000, 900, 800, 700 and not down to 729.
    // Poison takes 999 although half of 10000 is more, and healing stops at the maximum.
    for (const auto& expected : std::to_array<course>({
             {buff_kind::burn, 0.1, 1000, 900, 700},
             {buff_kind::poison, 0.5, 10000, 9001, 7003},
             {buff_kind::deadly_poison, 0.25, 8, 6, 2},
             {buff_kind::regeneration, 0.01, 1000, 1100, 1300},
             {buff_kind::soul_heal, 0.01, 1000, 1110, 1330},
             {buff_kind::innate_regeneration, 0.01, 9996, 10000, 10000},
         })) {
        arena play;
        auto& pet = play.pet(100);
        pet.hp = expected.before;
        create_buff(pet, expected.kind, 3, expected.value);
        play.step();
        EXPECT_EQ(pet.hp, expected.after_one_tick);
        play.step(150);
        EXPECT_EQ(pet.hp, expected.after_three);
    }
}

TEST(buff, that_takes_the_whole_maximum_of_hit_points_kills_cleanly) {
    arena play;
    // The value counts as plain hit points here, so the maximum falls below zero.
    create_buff(play.pet(100), buff_kind::max_hp_up, 9, -2 * arena::full_hp);
    play.step(2);
    EXPECT_EQ(play.count<unit_pet>() + play.count<buff>(), 0);
    EXPECT_EQ(play.count<grave_pet>(), 1);
}

TEST(buff, roots_hold_a_walker_for_their_time) {
    arena play;
    play.pet(50);
    auto& monster = play.monster(250);
    monster.pspeed = 1;
    create_buff(monster, buff_kind::root, 1, 0);
    play.step(29);
    EXPECT_EQ(monster.x, 250);
    // The root lets go on frame 30, which leaves ten frames of walking at one pixel each.
    play.step(10);
    EXPECT_NEAR(monster.x, 240, 0.1);
}

TEST(buff, ends_with_its_target_or_in_the_village_but_not_between) {
    arena play;
    auto& pet = play.pet(100);
    auto& monster = play.monster(200);
    for (const auto kind : {buff_kind::burn, buff_kind::root, buff_kind::confusion}) create_buff(monster, kind, 60, 0);
    create_buff(pet, buff_kind::attack_up, 60, 0.5);
    monster.destroy();
    play.step().enter(room_id::waiting_hunt);
    EXPECT_EQ(play.count<buff>(), 1);
    EXPECT_EQ(pet.total[stat::dmg], 150);
    play.enter(room_id::village).step();
    EXPECT_EQ(play.count<buff>(), 0);
    EXPECT_EQ(pet.total[stat::dmg], 100);
}

} // namespace dornwick
