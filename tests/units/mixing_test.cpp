/*
 * Arms grown pets by double taps, brings them together and checks what becomes of them. Two that
 * fit vanish into an effect, which carries their product and releases it later; others stay as
 * they were, armed or not. Nothing is armed until the switch, mix_lock, has been tapped, which
 * mixing_stage does at the start.
 */
#include "units/mixing/mixing.h"

#include "items/get_item.h"
#include "units/experience.h"
#include "units/mixing/mix_effect_move.h"
#include "units/test_species.h"

namespace dornwick {

namespace {

pet_record grown(species_id num, std::optional<item_id> worn = {}) {
    return {.num = num, .unit_lv = 30, .item_equip = worn ? std::optional{plain_piece(*worn)} : std::nullopt};
}

class mixing_stage : public unit_stage {
public:
    mixing_stage() { tap(the<mix_lock>()); }

    // Arms them far apart, then lets them meet.
    void bring_together(std::initializer_list<pet_record> records) {
        for (const auto& record : records) {
            // The count is taken before the new pet is added, which puts them at 40, 120 and 200.
            double_tap(pet(record, 40 + 80 * count<unit_pet>())).step(15);
        }
        for (auto& each : game().all<unit_pet>()) each.x = 100;
        step();
    }
};

} // namespace

TEST(mixing, a_pair_becomes_one_pet_of_the_next_species_wherever_the_player_has_gone) {
    mixing_stage play;
    play.state().quest_check = 17;
    play.state().quest_sub_check = quest_phase::accepted;
    play.bring_together({grown(pup, sword), grown(pup, shield)});
    EXPECT_EQ(play.count<unit_pet>(), 0);
    // The worn sword and shield drop out instead of vanishing with their wearers.
    EXPECT_EQ(play.count<get_item>(), 2);
    const pet_record promised = play.the<mix_effect_move>().product();
    EXPECT_EQ(promised.num, hound);

    play.game().room_goto(room_id::village);
    // The pet appears one frame after these 78, on the page shown by then, and is saved in that
    // same frame.
    play.step(78);
    play.turn_to(page::eggs);
    EXPECT_EQ(play.count<unit_pet>(), 0);
    EXPECT_FALSE(play.disk.exists("kov_obj_unit_pet.ini"));
    play.step();
    EXPECT_TRUE(play.disk.exists("kov_obj_unit_pet.ini"));
    EXPECT_EQ(play.the<unit_pet>().record(), promised);
    EXPECT_EQ(play.the<unit_pet>().x, page::eggs + 160);
    EXPECT_EQ(play.count<mix_effect_move>(), 0);
    EXPECT_EQ(play.state().quest_sub_check, quest_phase::done);
}

TEST(mixing, special_pets_use_up_the_item_that_chooses_their_result) {
    mixing_stage play;
    // The shields decide on pup and are spent, so none drops. Two of the three are used; the third
    // stays armed.
    play.bring_together({grown(sprout, shield), grown(sprout, shield), grown(sprout, shield)});
    EXPECT_EQ(play.the<mix_effect_move>().product().num, pup);
    EXPECT_EQ(play.count<get_item>(), 0);
    ASSERT_EQ(play.count<unit_pet>(), 1);
    EXPECT_EQ(play.the<unit_pet>().mix, mix_state::armed);
}

TEST(mixing, a_pair_that_makes_nothing_loses_nothing) {
    pet_record dressed = grown(pup);
    dressed.unit_costume = 1;
    const struct {
        pet_record first;
        // A pair of different species, or with a costume on one of them, isn't tried and stays
        // armed. A pair of one species that lacks the right items is disarmed.
        pet_record second;
        mix_state left;
    } pairs[] = {
        {grown(pup), grown(hound), mix_state::armed},
        {grown(pup), dressed, mix_state::armed},
        {grown(sprout, sword), grown(sprout, shield), mix_state::none},
        {grown(sprout), grown(sprout), mix_state::none},
        {grown(hound, sword), grown(hound), mix_state::none},
    };
    for (const auto& pair : pairs) {
        mixing_stage play;
        play.bring_together({pair.first, pair.second});
        ASSERT_EQ(play.count<unit_pet>(), 2);
        EXPECT_EQ(play.the<unit_pet>().record(), pair.first);
        EXPECT_EQ(play.the<unit_pet>().mix, pair.left);
        EXPECT_EQ(play.count<mix_effect_move>(), 0);
    }
}

TEST(mixing, only_a_full_grown_pet_is_armed_and_only_while_the_switch_is_on) {
    unit_stage play;
    const unit_pet& pet = play.pet(grown(pup), 50);
    const unit_pet& young = play.pet({pup, 29}, 150);
    const unit_pet& boss = play.pet({species::boss_pet(1), last_table_level}, 250);
    play.double_tap(pet).step(15);
    EXPECT_EQ(pet.mix, mix_state::none);

    play.tap(play.the<mix_lock>());
    // The tap right after the double tap doesn't disarm the pet; one that comes 15 frames later
    // does.
    play.double_tap(boss).step(15).double_tap(young).step(15).double_tap(pet).tap(pet);
    EXPECT_EQ(boss.mix, mix_state::none);
    EXPECT_EQ(young.mix, mix_state::too_young);
    EXPECT_EQ(pet.mix, mix_state::armed);
    EXPECT_EQ(play.count<mix_active_effect>(), 1);

    play.step(15).tap(pet);
    EXPECT_EQ(pet.mix, mix_state::none);
    EXPECT_EQ(play.count<mix_active_effect>(), 0);
    // Leaving for the hunt clears the too_young mark.
    play.enter(room_id::hunt);
    EXPECT_EQ(young.mix, mix_state::none);
}

} // namespace dornwick
