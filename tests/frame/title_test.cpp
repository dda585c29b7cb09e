/*
 * Plays the title screen through a stage: starting and continuing a game, choosing the language,
 * and loading a backup by a hidden code. Six taps on one half of the screen open a prompt, whose
 * answer is compared with a code from the server. The left half belongs to key 1 and tumbal_save1,
 * the right half to key 2 and tumbal_save2.
 */
#include "frame/title/title.h"

#include "frame/title/language_setting.h"
#include "frame/title/start_buttons.h"
#include "persistence/backups.h"
#include "persistence/store/save_set.h"
#include "support/stage.h"

namespace dornwick {
namespace {

constexpr point left_half{250, 70};
constexpr point right_half{390, 70};

void tap_times(stage& play, point at, int times) {
    for (int i = 0; i < times; ++i) play.tap(at);
}

// Types a code into the hidden prompt of one half.
void enter_code(stage& play, point half, const std::string& code) {
    tap_times(play, half, 6);
    // A failed ASSERT leaves just this helper; the calling test carries on with its next line.
    ASSERT_TRUE(play.game().prompt());
    play.finger().answer(code);
    play.step();
}

TEST(title, a_new_game_is_continued_once_it_has_been_saved) {
    stage play;
    play.tap(play.the<new_>()).no().wait_for_fade();
    EXPECT_EQ(play.game().room(), room_id::start);
    EXPECT_TRUE(play.audio.playing(sound::title));

    play.tap(play.the<new_>()).ok().wait_for_fade();
    ASSERT_EQ(play.game().room(), room_id::village);
    EXPECT_FALSE(play.audio.playing(sound::title));
    EXPECT_TRUE(play.audio.playing(sound::village));
    const whole identity = play.state().code_id;
    EXPECT_EQ(std::to_string(identity).size(), 12U);
    play.game().save_system();

    // relaunch runs before the argument is evaluated, so the button is looked up in the relaunched
    // game and not in the old one.
    play.relaunch().tap(play.the<start_village>());
    EXPECT_EQ(play.game().room(), room_id::start) << "the logo is still showing";
    play.wait_for_fade().tap(play.the<start_village>());
    EXPECT_EQ(play.game().room(), room_id::village);
    EXPECT_EQ(play.state().code_id, identity);
}

TEST(title, choosing_the_language_makes_no_saved_game) {
    stage play;
    play.tap(play.the<language_setting>()).relaunch();
    // The button for a new game is still offered after the relaunch, as it is when nothing has
    // been saved.
    EXPECT_EQ(play.count<new_>(), 1);
}

TEST(title, only_six_quick_taps_on_one_half_ask_for_a_code) {
    stage play;
    tap_times(play, left_half, 5);
    tap_times(play, right_half, 5);
    // After the pause this tap counts as the first of a new series, and the five below complete
    // the six.
    play.step(60).tap(left_half);
    EXPECT_FALSE(play.game().prompt());
    tap_times(play, left_half, 5);
    EXPECT_EQ(play.game().prompt().value().question, "로드1 코드 번호를 입력하세요.");
}

TEST(title, the_right_code_loads_that_halfs_backup_even_one_without_crops) {
    village_stage play;
    play.state().gold = 777;
    play.game().save_system();
    ASSERT_TRUE(make_backup_folder(play.game(), tumbal_save2) && copy_to_backup(play.game(), tumbal_save2));
    // Takes the file out of the backup alone; the current save keeps its own.
    play.disk.remove("tumbal_save2/kov_obj_crop.ini");
    // Saving a different amount afterwards shows later which of the two saves was loaded: 777 can
    // come only from the backup.
    play.state().gold = 1;
    play.game().save_system();

    play.relaunch().server.answer("load_key/load_open_key2.txt", "two");
    enter_code(play, right_half, "two");
    play.ok();
    EXPECT_EQ(play.game().room(), room_id::village);
    EXPECT_EQ(play.state().gold, 777);
}

TEST(title, tells_why_a_backup_cannot_be_loaded) {
    enum class folder : std::uint8_t { absent, empty, spoiled };
    const struct {
        int status;
        const char* typed;
        folder backup;
        const char* body;
    } cases[] = {
        {200, "two", folder::absent, "로드 1코드 번호가 틀렸습니다."},
        {500, "one", folder::absent, "로드 1코드 번호가 틀렸습니다."},
        {200, "one", folder::absent, "로드 1 폴더가 없습니다."},
        {200, "one", folder::empty, "로드 1 세이브 파일이 없습니다."},
        {200, "one", folder::spoiled, "로드 1 세이브 파일이 손상되었습니다."},
    };
    for (const auto& each : cases) {
        stage play;
        if (each.backup != folder::absent) play.disk.make_folder(tumbal_save1);
        if (each.backup == folder::spoiled) {
            for (const auto name : save_files)
                play.disk.write(std::string{tumbal_save1} + "/" + std::string{name}, "rubbish");
        }
        play.server.answer("load_key/load_open_key1.txt", "one", each.status);
        play.server.answer("load_key/load_open_key2.txt", "two");
        enter_code(play, left_half, each.typed);
        EXPECT_EQ(play.asking(), message::notice);
        EXPECT_EQ(play.game().asked.ims2, each.body);
    }
}

} // namespace
} // namespace dornwick
