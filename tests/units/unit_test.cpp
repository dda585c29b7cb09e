/*
 * Checks the behaviour that pets and monsters have in common: choosing an attack, filling hit
 * points, walking, striking, totals and height above the floor. The made-up species keep each
 * behaviour apart: a plain one stands still and never strikes, while the scout walks and has
 * attacks. Most tests set up a room, step frames until something has to have happened and then
 * read the unit's fields. The last one lets shipped species fight it out.
 */
#include "units/unit.h"

#include "core/controller.h"
#include "units/attacks/point_text.h"
#include "units/graves/grave_pet.h"
#include "units/test_species.h"

namespace dornwick {

TEST(unit, skills_take_at_most_nine_draws_in_ten) {
    // Rates that add up to more than 90 are scaled down to it: 70 and 50 make 120, so skill2 takes
    // the draws below 50 * 90 / 120 = 37.5 and skill1 those from there to 90. 30 and 20 stay as
    // they are, with bounds at 20 and 50. A draw equal to a bound belongs to the next choice.
    const struct {
        double rate;
        double rate2;
        double draw;
        motion chosen;
    } draws[] = {
        {70, 50, 37.48, motion::skill2},     {70, 50, 37.5, motion::skill1}, {70, 50, 89.97, motion::skill1},
        {70, 50, 90, motion::normal_attack}, {30, 20, 19.9, motion::skill2}, {30, 20, 49.9, motion::skill1},
        {30, 20, 50, motion::normal_attack}, {30, 0, 0, motion::skill1},     {0, 0, 0, motion::normal_attack},
    };
    for (const auto& each : draws) EXPECT_EQ(attack_for(each.rate, each.rate2, each.draw), each.chosen) << each.draw;
}

TEST(unit, fills_its_hit_points_at_its_first_step_and_shows_the_rise) {
    unit_stage play;
    unit_pet& pet = play.pet({pup, 3});
    pet.request_totals(); // as an early buff does
    play.step();
    EXPECT_EQ(pet.hp, 90);
    play.step(5);
    ASSERT_EQ(play.count<point_text>(), 1);
    // Only one number appears in spite of the early request, and it shows 80 of the 90 hit points.
    EXPECT_EQ(play.the<point_text>().points, 80);
}

TEST(unit, wanders_without_ever_leaving_its_screen) {
    unit_stage play;
    const unit_pet& on_the_edge = play.pet({scout}, 0);
    const unit_pet& among_eggs = play.pet({scout}, page::eggs + 160);
    std::set<int> facings;
    for (int frame = 0; frame < 3000; ++frame) {
        play.step();
        facings.insert(among_eggs.unit_dir);
        // A unit may pass the edge by one step before it is turned back, so its speed is the
        // tolerance.
        const double one_step = among_eggs.pspeed;
        ASSERT_GE(on_the_edge.box().left, -one_step);
        ASSERT_GE(among_eggs.box().left, page::eggs - one_step);
        ASSERT_LE(among_eggs.box().right, page::pets + one_step);
    }
    // A pet that never walked would keep within the bounds as well, so both directions must have
    // been seen.
    EXPECT_EQ(facings, (std::set{-1, 1}));
}

TEST(unit, attacks_only_once_it_has_come_within_reach) {
    unit_stage play;
    play.enter(room_id::hunt);
    unit_pet& pet = play.pet({scout}, 300);
    const unit_mob& monster = play.monster(pup, 20);
    EXPECT_EQ(pet.unit_push(), 0);

    play.step_until([&] { return pet.move_type == motion::normal_attack; });
    // The 10 is the scout's attack range from test_tables. Positions are compared, so the reach
    // between them is longer than the range alone.
    EXPECT_NEAR(distance(pet.position(), monster.position()), 10 + 8 + 8, 3);
    EXPECT_EQ(pet.unit_dir, -1);
    EXPECT_EQ(pet.unit_push(), 0.5);
    EXPECT_EQ(play.step(29).game().first<unit_pet>()->move_type, motion::idle);
}

TEST(unit, the_training_dummy_never_strikes_back) {
    unit_stage play;
    play.enter(room_id::hunt);
    play.pet({pup}, 160);
    const unit_mob& dummy = play.monster(species::training_dummy, 160);
    for (int frame = 0; frame < 200; ++frame) {
        play.step();
        // Relies on the order of motion, in which the attacks start at normal_attack. Both units
        // are placed at 160, so distance can't be what keeps the dummy from striking.
        ASSERT_LT(dummy.move_type, motion::normal_attack);
    }
}

TEST(unit, costumes_raise_the_pets_attack_and_the_zone_the_monsters) {
    unit_stage play;
    const unit_pet& pet = play.pet({pup, 10});
    play.step();
    play.state().costume_list = "0110201";
    play.game().system().zone_penalty = 30;
    // The pet's own attack is 100, and the costumes make it 104. Asked for the monsters' side, the
    // same pet gets the zone's 30 percent and nothing for costumes.
    EXPECT_EQ(pet.carried_attack(side::pets), 104);
    EXPECT_EQ(pet.carried_attack(side::monsters), 130);
}

TEST(unit, keeps_its_passive_from_the_first_enemy_until_the_village) {
    tables data = test_tables();
    species_row fierce = plain_species(hound);
    fierce.passive = static_cast<int>(buff_kind::attack_up);
    // Half as much again, which turns 100 into 150. Entering the hunt alone leaves the total at
    // 100; the passive waits for a monster.
    fierce.passive_var = 0.5;
    data.table_unit.add(fierce);
    unit_stage play{data};
    const unit_pet& pet = play.pet({hound, 10});
    play.enter(room_id::hunt);
    EXPECT_EQ(pet.total[stat::dmg], 100);
    play.monster(pup);
    play.step(10);
    EXPECT_EQ(pet.total[stat::dmg], 150);
    play.enter(room_id::village).step();
    EXPECT_EQ(pet.total[stat::dmg], 100);
}

TEST(unit, a_pet_floats_only_in_a_basic_hunt_and_without_a_costume) {
    unit_stage play;
    const unit_pet& bare = play.pet({pup});
    const unit_pet& dressed = play.pet({.num = pup, .unit_costume = 3});
    play.enter(room_id::hunt);
    const unit_mob& monster = play.monster(pup);
    // The gap of 12 comes from plain_species. The monster keeps it without the marker, the bare
    // pet gains it with the marker, and the costumed pet stays on the floor.
    EXPECT_EQ(bare.box().bottom, floor_y);
    EXPECT_EQ(monster.box().bottom, floor_y - 12);

    play.game().create<basic_hunt_marker>();
    play.step();
    EXPECT_EQ(bare.box().bottom, floor_y - 12);
    EXPECT_EQ(dressed.box().bottom, floor_y);
    EXPECT_EQ(dressed.sprite, spr::costume_run3);
}

TEST(unit, a_fight_runs_by_itself_to_its_end) {
    unit_stage play;
    play.enter(room_id::hunt);
    for (int pets = 0; pets < 3; ++pets) play.pet({species::first_pet, 20}, 20 * pets);
    for (int monsters = 0; monsters < 3; ++monsters) play.monster(species::first_monster, 240 + 20 * monsters);
    play.step_until([&] { return play.count<unit_mob>() == 0 || play.count<unit_pet>() == 0; }, 20000);
    // Either side may win, so only the sum is checked: a fallen pet has to leave one grave,
    // neither vanishing nor leaving two.
    EXPECT_EQ(play.count<unit_pet>() + play.count<grave_pet>(), 3);
}

} // namespace dornwick
