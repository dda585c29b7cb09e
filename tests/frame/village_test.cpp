/*
 * Plays the village through taps on the top bar and checks paging, room changes, the checks before
 * leaving, the info display, the sound switches and quitting. Tests chain calls on a stage, each
 * of which hands back the stage after playing its frames. Limits and counters are written straight
 * into the state or the instances, to reach a situation without playing up to it.
 */
#include "frame/settings/drop_down.h"
#include "frame/settings/sound_ctrl.h"
#include "frame/system.h"
#include "frame/top_bar/meat_counter.h"
#include "frame/top_bar/real_time_info.h"
#include "frame/top_bar/widgets.h"
#include "items/get_item.h"
#include "persistence/save.h"
#include "support/stage.h"
#include "units/unit_pet.h"

namespace dornwick {
namespace {

// Places on the screen, not in the room: the same points are tapped whichever page the view shows.
constexpr point hp_widget{9, 10};
constexpr point dmg_widget{72, 10};
constexpr point def_widget{136, 10};
constexpr point exp_text{198, 10};
constexpr point monry_text{260, 10};

unit_pet& add_pet(stage& play) {
    // Placed relative to the view, so that the pet starts on the page being shown.
    return create_unit_pet(play.game(), species::first_pet, play.game().view + point{160, 100});
}

TEST(top_bar, the_party_follows_the_view_from_page_to_page_and_home) {
    village_stage play;
    const auto& pet = add_pet(play);
    for (const auto& [button, view_x] :
         {std::pair{hp_widget, page::eggs}, {exp_text, page::pets}, {def_widget, page::items}}) {
        play.tap(button);
        EXPECT_EQ(play.game().view.x, view_x);
        EXPECT_TRUE(play.game().view_area().contains(pet.position()));
    }
    play.tap(play.the<system>());
    EXPECT_EQ(play.game().view.x, page::field);
    EXPECT_NEAR(pet.x, 160, 5);
}

TEST(top_bar, both_waiting_rooms_and_home_again_leave_one_of_everything) {
    village_stage play;
    for (const auto& [button, room] :
         {std::pair{dmg_widget, room_id::waiting_hunt}, {monry_text, room_id::waiting_shop}}) {
        EXPECT_EQ(play.tap(button).wait_for_fade().game().room(), room);
        EXPECT_EQ(play.tap(play.the<system>()).wait_for_fade().game().room(), room_id::village);
    }
    // The village is entered again twice, and anything made anew beside a copy that is still there
    // would be counted double.
    EXPECT_EQ(play.count<widget>(), 5);
    for (const int count : {play.count<system>(), play.count<save>(), play.count<time>(), play.count<sound_ctrl>(),
                            play.count<real_time_info>(), play.count<set_up>()}) {
        EXPECT_EQ(count, 1);
    }
}

TEST(top_bar, the_first_failed_check_keeps_the_party_home_and_leads_to_its_page) {
    village_stage play;
    auto& game = play.game();
    auto& state = play.state();
    add_pet(play);
    add_pet(play);
    add_pet(play);
    game.create<get_item>({400, 50}, item_record{item::leather});
    game.create<get_item>({700, 50}, item_record{item::special_egg});
    // The pet without hp is a shortcoming that none of the limits below can lift, so it is left
    // for the last row.
    play.step(2).the<unit_pet>().hp = 0;
    play.step();
    // friend_max_number keeps its starting value, which three pets already exceed.
    state.leadership_total_max = state.item_box_max_number = state.egg_box_max_number = 0;

    const std::tuple<int*, const char*, double> checks[] = {
        {&state.friend_max_number, "constraint_title1", page::pets},
        {&state.leadership_total_max, "constraint_title2", page::pets},
        {&state.item_box_max_number, "constraint_title3", page::items},
        {&state.egg_box_max_number, "constraint_title4", page::eggs},
        {&state.egg_box_max_number, "constraint_title5", page::field},
    };
    // All the shortcomings exist from the start, so the heading shows which check comes first.
    // Raising a limit to 999 after its row lets the next tap get one check further. The fourth row
    // has already raised the egg limit, so the fifth is stopped by something else.
    for (const auto& [limit, heading, view_x] : checks) {
        ASSERT_EQ(play.tap(dmg_widget).asking(), message::constraint);
        EXPECT_EQ(game.asked.ims, game.texts.basics(heading));
        EXPECT_EQ(play.ok().game().view.x, view_x);
        *limit = 999;
    }
}

TEST(top_bar, a_party_that_is_all_costumes_may_still_reach_the_shops) {
    village_stage play;
    add_pet(play).wear_costume(1);
    auto& second = add_pet(play);
    // One pet in costume and one without is not enough, even for the shops.
    EXPECT_EQ(play.tap(monry_text).asking(), message::constraint);

    second.wear_costume(2);
    EXPECT_EQ(play.no().tap(dmg_widget).asking(), message::constraint);
    EXPECT_EQ(play.no().tap(monry_text).wait_for_fade().game().room(), room_id::waiting_shop);
}

TEST(top_bar, shows_what_was_tapped_last_even_when_it_is_gone) {
    village_stage play;
    auto& pet = add_pet(play);
    pet.unit_exp = 7;
    const auto& shown = play.step().tap(pet).the<real_time_info>();
    EXPECT_EQ(shown.change, pet.total);
    EXPECT_EQ(shown.f_m_evolution, 6);

    auto& sword = play.game().create<get_item>({400, 50}, item_record{item::equipment(1)});
    // Worked out while the sword still exists, since its record is read here.
    const stat_set swords = item_upgrade(play.game().tables, sword.record());
    // The sword lies on the items page, so the view has to go there before it can be tapped.
    play.tap(def_widget).tap(sword);
    sword.destroy();
    play.step();
    EXPECT_EQ(shown.change, swords);
    EXPECT_EQ(shown.f_m_evolution, 0);
    // Tapping an item leaves this field alone, so it still holds the pet's unit_exp.
    EXPECT_EQ(shown.change_exp, 7);
}

TEST(settings, the_switches_silence_their_own_sounds_and_close_with_the_field) {
    village_stage play;
    auto& gains = play.audio.gains;
    play.tap(play.the<set_up>()).tap(play.the<sound_background>());
    EXPECT_EQ(gains[sound::village], 0);
    EXPECT_EQ(gains[sound::coin], 1);
    // The second tap on the background switch turns the music back on, to its own level of 0.3 and
    // not to 1.
    play.tap(play.the<sound_background>()).tap(play.the<sound_effect>());
    EXPECT_EQ(gains[sound::village], 0.3);
    EXPECT_EQ(gains[sound::coin], 0);

    EXPECT_EQ(play.tap(def_widget).count<sound_effect>(), 0);
}

TEST(settings, the_board_opens_after_the_wait) {
    village_stage play;
    play.tap(play.the<set_up>()).tap(play.the<home_movement>()).ok();
    EXPECT_EQ(play.count<home_movement>(), 0);
    EXPECT_TRUE(play.device.opened.empty());
    // Comparing the whole list also shows that the board was opened just once.
    EXPECT_EQ(play.step(150).device.opened, std::vector<std::string>{"board"});
}

TEST(sound_ctrl, many_hits_in_a_frame_sound_once_and_the_music_follows_the_room) {
    village_stage play;
    // Ten raises before the next frame merge into a single flag.
    for (int i = 0; i < 10; ++i) play.game().raise(sound_flag::hit);
    EXPECT_EQ(play.step(2).heard(sound::skill_collision), 1);

    play.enter(room_id::waiting_hunt_basics);
    EXPECT_TRUE(play.audio.playing(sound::hunting_ground));
    EXPECT_FALSE(play.audio.playing(sound::village));
}

TEST(quitting, waits_longer_near_a_save_and_outlasts_another_question) {
    // The long wait applies both soon after a save, at 100, and shortly before the next one, at
    // 1780. In between, at 600, a short one is enough.
    for (const auto& [since_save, wait] : {std::pair{100, 150}, {600, 10}, {1780, 150}}) {
        village_stage play;
        play.the<save>().data_save_delay = since_save;
        play.finger().press_key(key::back);
        // Puts up another message after quitting was confirmed; the countdown must go on beneath
        // it.
        play.ok().game().m_s(message::notice, {});
        // For a wait of 10 the game still runs after 8 more frames and has ended after the 9th.
        EXPECT_FALSE(play.step(wait - 2).game().ended());
        EXPECT_TRUE(play.step().game().ended());
    }
}

} // namespace
} // namespace dornwick
