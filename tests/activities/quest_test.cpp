/*
 * Drives the quest chain, its pointer and the event exchange by talking to the characters who give
 * them. A step is kept as quest_check, and its phase moves from offered through accepted to done;
 * the talk in the done phase pays and moves on to the next step. Most tests set the two fields
 * directly to reach a step without playing up to it.
 */
#include "activities/quests/event_npc.h"
#include "activities/quests/quest_giver.h"
#include "activities/quests/quest_pointer.h"
#include "activities/zones/zone_dresser.h"
#include "items/get_item.h"
#include "items/item_wastebasket.h"
#include "persistence/load.h"
#include "support/stage.h"
#include "text/language.h"
#include "units/experience.h"
#include "units/graves/risen.h"
#include "units/unit_pet.h"

namespace dornwick {

namespace {

// Taps the quest giver and agrees to whatever is asked, so one call accepts, reminds or pays,
// depending on the phase.
stage& talk(stage& play) {
    return play.tap(play.the<npc_quest1>()).ok();
}

// Puts the chain at the given step with its task already done, so the talk that follows pays it.
stage& claim(stage& play, double step) {
    play.state().quest_check = step;
    play.state().quest_sub_check = quest_phase::done;
    return talk(play);
}

// An item that is not in the bag counts as 0.
whole held(stage& play, item_id id) {
    const get_item* stack = find_item(play.game(), id);
    return stack ? stack->item_num : 0;
}

} // namespace

TEST(quests, a_step_is_offered_accepted_done_and_paid_once) {
    village_stage play;
    play.tap(play.the<npc_quest1>());
    EXPECT_EQ(play.game().asked.ims_ok, "수락");
    // Declining leaves the step on offer, so it can still be accepted later.
    play.no().step();
    EXPECT_EQ(play.state().quest_sub_check, quest_phase::offered);

    // The first talk accepts and the second finds the task unfinished, so it pays nothing and
    // leaves the gold at 0.
    talk(talk(play));
    EXPECT_EQ(play.count<quest_press_icon>(), 1);
    EXPECT_EQ(play.the<quest_press_icon>().position(), play.the<risen>().position());
    EXPECT_EQ(play.state().gold, 0);

    // The tap fulfils the task and takes the pointer away, but payment waits for the next talk.
    play.tap(play.the<risen>());
    EXPECT_EQ(play.count<quest_press_icon>(), 0);
    const whole meat = play.state().boss_replay_number;
    talk(play);
    EXPECT_EQ(play.state().quest_check, 1.5);
    EXPECT_EQ(play.state().gold, 10000);
    EXPECT_EQ(play.state().boss_replay_number, meat + 3);
    EXPECT_EQ(held(play, item::exp_ticket_1), 5);
    EXPECT_EQ(play.the<unit_pet>().num, species::first_pet);
    EXPECT_EQ(lifetime_experience(play.the<unit_pet>().record()), 500);
    EXPECT_FALSE(play.the<quest_press_icon>().visible);
}

TEST(quests, the_chain_runs_through_its_steps_with_texts_for_each_and_ends) {
    for (const int language : {korean, english}) {
        village_stage play;
        use_language(play.game(), language);
        const whole meat = play.state().boss_replay_number;
        // The numbers have gaps and halves, because the chain follows this list and does not count
        // up by one. The halves are exact in a double, so comparing with == is sound.
        for (const double step :
             {1., 1.5, 2., 3., 5., 6., 7., 8., 9., 10., 11., 12., 13., 14., 16., 17., 17.5, 18., 20., 21.}) {
            ASSERT_EQ(play.state().quest_check, step);
            for (const auto phase : {quest_phase::offered, quest_phase::accepted, quest_phase::done}) {
                // Setting the phase by hand shows all three texts of a step. The last of them,
                // done, also pays and advances, which the check at the top of the loop relies on.
                play.state().quest_sub_check = phase;
                const dialog& words = talk(play).game().asked;
                EXPECT_FALSE(words.ims.empty() || words.ims2.empty() || words.ims_ok.empty()) << step;
            }
        }
        EXPECT_EQ(play.state().gold, 200'000);
        EXPECT_EQ(play.state().boss_replay_number, meat + 63);
        EXPECT_EQ(held(play, item::strengthen_stone), 150);
        EXPECT_EQ(held(play, item::special_package), 1);

        // The giver goes away with this last talk and does not come back when the village is
        // entered anew.
        play.tap(play.the<npc_quest1>());
        EXPECT_EQ(play.asking(), message::quest);
        EXPECT_EQ(play.count<npc_quest1>(), 0);
        play.ok().enter(room_id::waiting_hunt).enter(room_id::village);
        EXPECT_EQ(play.count<npc_quest1>(), 0);
    }
}

TEST(quests, the_experience_is_shared_unrounded_and_a_grown_pet_loses_its_share) {
    village_stage play;
    const auto& young = create_unit_pet(play.game(), species::first_pet, {50, 100});
    create_unit_pet(play.game(), species::first_pet, {80, 100});
    const auto& grown = create_unit_pet(play.game(), {species::first_monster, lv_max_number}, {110, 100});
    claim(play, 7);
    // Three pets share the 500, so the young one gets 166.67 and not a rounded number. The third
    // belonging to the pet at its highest level is lost; it is not divided among the others.
    EXPECT_NEAR(lifetime_experience(young.record()), 500.0 / 3, tolerance);
    EXPECT_EQ(grown.unit_exp, 0);
}

TEST(quests, a_quit_right_after_a_claim_loses_none_of_its_goods) {
    village_stage play;
    claim(play, 20).relaunch();
    // The test makes no save of its own, so the claim must have stored the new step together with
    // the gold and the stones.
    continue_saved_game(play.game());
    EXPECT_EQ(play.state().quest_check, 21);
    EXPECT_EQ(play.state().gold, 10000);
    EXPECT_EQ(held(play, item::strengthen_stone), 50);
}

TEST(quests, a_step_outside_the_chain_leads_back_into_it) {
    village_stage play;
    // 15 is missing from the chain listed above, and claiming it moves on to 16, the next step
    // that exists.
    EXPECT_EQ(claim(play, 15).state().quest_check, 16);
}

TEST(quest_pointer, shows_the_gesture_and_hides_when_there_is_nothing_to_point_at) {
    village_stage play;
    play.state().quest_check = 11;
    const auto& pointer = talk(play).the<quest_press_icon>();
    play.game().view.x = page::items;
    // The page is the right one, but the bag holds nothing to throw away, so the pointer hides.
    EXPECT_FALSE(play.step(2).the<quest_press_icon>().visible);

    const auto& sword = play.game().create<get_item>({400, 60}, item_record{item::equipment(1)});
    play.step();
    EXPECT_EQ(pointer.sprite, spr::quest_press_double_icon);
    EXPECT_EQ(pointer.position(), play.the<item_wastebasket>().position());
    // Opening the wastebasket changes the gesture from a double tap on the basket to a drag that
    // starts at the sword.
    play.double_tap(play.the<item_wastebasket>()).ok();
    EXPECT_EQ(pointer.sprite, spr::quest_press_drag_icon);
    EXPECT_EQ(pointer.position(), sword.position());
}

TEST(event_npcs, give_one_box_for_fifty_coins) {
    struct exchange {
        whole coins;
        std::string_view topic;
        whole coins_left;
        whole boxes;
    };
    // 49 coins are one too few and get the other topic. 120 would cover two boxes, but one talk
    // takes only 50 and leaves 70.
    for (const auto& [coins, topic, coins_left, boxes] :
         {exchange{49, "event_npc1", 49, 0}, {50, "event_npc2", 0, 1}, {120, "event_npc2", 70, 1}}) {
        village_stage play;
        play.game().create<get_item>({400, 60}, item_record{item::event_coin}, coins);
        enter_zone(play.game(), zone::event);
        play.wait_for_fade().tap(play.the<npc_event1>());
        EXPECT_EQ(play.game().asked.ims2, play.game().texts.topic(topic).ims2);
        play.ok();
        EXPECT_EQ(held(play, item::event_coin), coins_left);
        EXPECT_EQ(held(play, item::gift_box), boxes);
    }
}

} // namespace dornwick
