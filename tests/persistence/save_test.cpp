/*
 * Checks when the game writes its save file and its copies. An autosave object counts frames
 * across rooms and now and then refreshes user_save1; the save button writes at once and, on the
 * first press of a day, also backs up and uploads. The tests set gold or cash to a telling number
 * before a save and read it back from the file or folder, which shows which save wrote it.
 */
#include "persistence/save.h"

#include "persistence/backups.h"
#include "persistence/online/cloud_copy.h"
#include "persistence/save_button.h"
#include "persistence/saved_game.h"

namespace dornwick {

namespace {

using notice = save_button::notice;
using request = scripted_http::request;

// Gold carries the day, so a copy tells when it was made. The 150 frames are the five seconds that
// the button stays locked after a save.
void press_on_day(stage& play, int day) {
    play.device.now.day = day;
    play.state().gold = day;
    play.step(150).tap(play.the<save_button>());
}

} // namespace

TEST(save, comes_a_minute_after_the_last_one_in_any_room) {
    village_stage play;
    play.enter(room_id::waiting_hunt).game().save_system();
    play.state().gold = 5;
    // At 30 frames a second a minute is 1800 frames: 1799 write nothing, one more does.
    play.step(1799);
    EXPECT_EQ(saved_number(play, "gold"), 0);
    play.step();
    EXPECT_EQ(saved_number(play, "gold"), 5);
    EXPECT_EQ(play.enter(room_id::village).count<save>(), 1);
}

TEST(save, the_31st_autosave_and_every_30th_after_it_make_the_recovery_copy) {
    village_stage play;
    std::vector<int> copied;
    for (int autosave = 1; autosave <= 62; ++autosave) {
        play.state().gold = autosave;
        // Puts the counter one frame short, so that a single step brings the autosave instead of
        // 1800.
        play.the<save>().data_save_delay = save::data_save_time - 1;
        play.step().game().save_system();
        // Until the first copy exists there is no file to read. Later, a copy that holds an older
        // number was not renewed in this round.
        if (!holds_complete_set(play.game(), user_save1)) continue;
        if (saved_number(play, "gold", "user_save1/") == autosave) copied.push_back(autosave);
    }
    EXPECT_EQ(copied, (std::vector{31, 61}));
}

TEST(save, at_once_writes_only_the_variables_it_is_given) {
    village_stage play;
    play.game().save_system();
    play.state().gold = play.state().cash = play.state().map_open[3] = 5;
    play.game().save_at_once(play.state().cash, play.state().map_open[3]);
    // Gold changed in memory too, but was not passed, so the file keeps its 0.
    EXPECT_EQ(saved_number(play, "gold"), 0);
    EXPECT_EQ(saved_number(play, "cash"), 5);
    EXPECT_EQ(saved_number(play, "map_open3"), 5);
}

TEST(save_button, copies_and_uploads_once_a_day_and_keeps_every_third_day) {
    village_stage play;
    press_on_day(play, 5);
    EXPECT_EQ(play.heard(sound::risen), 1);
    EXPECT_EQ(saved_number(play, "load_open_day", "tumbal_save1/"), 5);
    play.state().cash = 9;
    play.the<save>().upload_requested = false;
    press_on_day(play, 5);
    EXPECT_EQ(saved_number(play, "cash"), 9);
    EXPECT_EQ(saved_number(play, "cash", "tumbal_save1/"), 0);
    EXPECT_EQ(play.state().load_open_num, 1);

    press_on_day(play, 6);
    EXPECT_FALSE(holds_complete_set(play.game(), tumbal_save2));
    press_on_day(play, 7);
    press_on_day(play, 8);
    // load_open_num runs 1, 2, 0, 1 over days 5 to 8. On its return to 0, day 7, the second copy
    // is made, and day 8 leaves that one alone.
    EXPECT_EQ(saved_number(play, "gold", "tumbal_save1/"), 8);
    EXPECT_EQ(saved_number(play, "gold", "tumbal_save2/"), 7);
    EXPECT_EQ(play.state().load_open_num, 1);
}

TEST(save_button, says_when_only_the_backup_failed_and_counts_that_day_once) {
    village_stage play;
    const auto uploads = [&] {
        return static_cast<int>(std::ranges::count(play.server.waiting, "data/data_upload.php", &request::path));
    };
    // A file where the folder should be makes the first backup fail while the save itself works.
    play.disk.files["tumbal_save1"] = "a file in the way";
    for (const int presses : {1, 2}) {
        press_on_day(play, 5);
        EXPECT_EQ(play.the<save_button>().shown_notice(), presses == 1 ? notice::backup_failed : notice::just_saved);
        EXPECT_EQ(play.heard(sound::risen), 1);
        EXPECT_EQ(saved_number(play, "gold"), 5);
        EXPECT_EQ(saved_number(play, "load_open_day"), 5);
        EXPECT_EQ(play.state().load_open_num, 1);
        EXPECT_EQ(uploads(), static_cast<int>(category_count));
    }
    const auto told = [](const std::string& line) { return line.starts_with("could not back up the saved game"); };
    EXPECT_EQ(std::ranges::count_if(play.device.warnings, told), 1);

    for (const int day : {6, 7}) press_on_day(play, day);
    EXPECT_EQ(play.state().load_open_num, 0);
    EXPECT_EQ(saved_number(play, "gold", "tumbal_save2/"), 7);
    EXPECT_EQ(play.step(150).the<save_button>().shown_notice(), notice::none);
}

TEST(save_button, waits_for_popups_and_for_five_seconds_after_any_save) {
    village_stage play;
    play.game().save_system();
    // 140 frames fall short of the 150. Ten more end the lock, so the second tap is stopped by the
    // box alone.
    play.step(140).tap(play.the<save_button>()).step(10);
    play.game().m_s(message::quit, {});
    play.tap(play.the<save_button>());
    EXPECT_EQ(play.heard(sound::risen), 0);
}

TEST(save_button, reminds_only_those_who_have_pressed_it_on_another_day) {
    village_stage play;
    // The button was never pressed, so no reminder comes after 1777 frames; below, with a day
    // noted, the same wait brings it.
    EXPECT_EQ(play.step(1777).the<save_button>().shown_notice(), notice::none);
    play.state().load_open_day = 3;
    EXPECT_EQ(play.enter(room_id::village).step(1600).the<save_button>().shown_notice(), notice::none);
    EXPECT_EQ(play.step(177).the<save_button>().shown_notice(), notice::reminder);
    play.game().save_system(); // so that no autosave locks the button
    press_on_day(play, 4);
    EXPECT_EQ(play.the<save_button>().shown_notice(), notice::just_saved);
    EXPECT_EQ(play.step(150).the<save_button>().shown_notice(), notice::none);
}

TEST(save_button, tells_of_a_recovery_for_a_while_and_only_once) {
    village_stage play;
    play.state().save_damage = true;
    EXPECT_EQ(play.step(650).the<save_button>().shown_notice(), notice::damage);
    EXPECT_EQ(play.step(130).enter(room_id::village).the<save_button>().shown_notice(), notice::none);
}

} // namespace dornwick
