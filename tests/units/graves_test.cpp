/*
 * Lets pets die into graves and brings them back, through the reviver in the village or a grave's
 * own resurrection on the battlefield. The grave holds the pet's record, from which the revived
 * pet is made.
 */
#include "units/graves/grave_pet.h"
#include "units/graves/risen.h"
#include "units/test_species.h"

namespace dornwick {

namespace {

const pet_record veteran{pup, 10, 7, bonus::favouring(stat::dmg, 5), 2, plain_piece(shield)};

} // namespace

TEST(graves, the_reviver_brings_back_the_fallen_as_they_were_and_heals_the_rest) {
    unit_stage play;
    play.state().quest_check = 1.5;
    unit_pet& doomed = play.pet(veteran);
    unit_pet& wounded = play.pet({hound, 2});
    play.enter(room_id::hunt);
    doomed.hp = -3;
    wounded.hp = 1;
    play.step();
    // The grave starts high up and needs time to fall to floor_y.
    EXPECT_LT(play.the<grave_pet>().y, 40);
    play.enter(room_id::village).step(30);
    EXPECT_EQ(play.the<grave_pet>().y, floor_y);

    play.tap(play.the<risen>()).step(20);
    EXPECT_EQ(play.count<grave_pet>(), 0);
    EXPECT_EQ(play.heard(sound::risen), 1);
    EXPECT_EQ(wounded.hp, 60);
    // With the healed one gone, the<unit_pet>() can only find the revived.
    wounded.destroy();
    EXPECT_EQ(play.the<unit_pet>().record(), veteran);
    EXPECT_EQ(play.the<unit_pet>().hp, 350);
}

TEST(graves, in_the_first_quest_step_the_reviver_answers_only_the_tap_that_completes_it) {
    unit_stage play;
    play.tap(play.the<risen>());
    EXPECT_EQ(play.heard(sound::risen), 0);
    play.state().quest_sub_check = quest_phase::accepted;
    play.tap(play.the<risen>()).tap(play.the<risen>());
    EXPECT_EQ(play.heard(sound::risen), 1);
    EXPECT_EQ(play.state().quest_sub_check, quest_phase::done);
}

TEST(graves, a_revival_on_the_battlefield_weakens_and_shields_half_a_second_later) {
    unit_stage play;
    play.enter(room_id::hunt);
    play.game().create<grave_pet>({100, 0}, veteran).resurrection = revival::with_penalty;
    play.step(15);
    const unit_pet& pet = play.the<unit_pet>();
    EXPECT_EQ(pet.hp, 300 + 50);
    play.step();
    // The penalty leaves 30 % of the 300 and spares the other 50, so 350 becomes 140 on the
    // sixteenth frame.
    EXPECT_DOUBLE_EQ(pet.hp, 90 + 50);
    EXPECT_TRUE(pet.buffs.has(buff_kind::revival_shield));

    // A pet that is gone by then is left alone.
    play.game().create<grave_pet>({100, 0}, veteran).resurrection = revival::with_penalty;
    // Removes the pet after its revival but before the penalty is due.
    play.step().game().destroy_all<unit_pet>();
    play.step(20);
    EXPECT_EQ(play.count<unit_pet>(), 0);
}

} // namespace dornwick
