/*
 * Breaks off a save, a backup and a deletion at one disk step after another and expects a folder
 * to hold its old set of files or its new one, not a mixture. expect_all_or_nothing first runs the
 * work undisturbed to learn both outcomes, then nests the two replay helpers twice, so that the
 * recovery at launch is interrupted like the work itself. Both helpers take the shared disk back
 * to a copy between runs, while the game object lives on through them.
 */
#include "frame/launch.h"
#include "persistence/backups.h"
#include "persistence/fragile_disk.h"
#include "persistence/save.h"
#include "persistence/save_button.h"
#include "persistence/saved_game.h"

namespace dornwick {

namespace {

using failure = fragile_disk::failure;
using folder_state = std::vector<std::optional<std::string>>;

// A saved game with a retired file beside it, and since then a change to every one of the eight files.
class interruption : public testing::Test {
protected:
    interruption() {
        played->room_goto(room_id::village);
        played->run_frame();
        disk.write("kov_obj_ore.ini", "old");
        // Synced, so that a power cut can't take the old file away before the work has removed it.
        disk.sync("kov_obj_ore.ini");
        played->save_system();
        copy_to_backup(*played, user_save1);
        // Changed after the save and the backup, so that the next write has something new to
        // store.
        played->state.gold = 777;
        give_one_of_everything(*played);
    }

    folder_state state_of(std::string_view folder) {
        const guarded_folder found{disk, folder};
        folder_state files{found.read("kov_obj_ore.ini")};
        for (const auto name : save_files) files.push_back(found.read(name));
        return files;
    }

    // Runs the work once for each of its steps and each way to fail there, and last without a failure.
    void at_every_step(const std::function<void()>& work, const std::function<void(bool failed)>& check) {
        const fragile_disk before = disk;
        for (const failure how : {failure::stop, failure::hiccup, failure::no_space}) {
            // Starts as true to let step 0 run. If step 5 is the first that the work doesn't
            // reach, the check gets true five times and then false once, which ends the loop.
            bool failed = true;
            for (int step = 0; failed && !HasFailure(); ++step) {
                SCOPED_TRACE("failure " + std::to_string(static_cast<int>(how)) + " at step " + std::to_string(step));
                disk = before;
                disk.fail_at(step, how);
                work();
                failed = disk.failed();
                disk.mend();
                check(failed);
            }
        }
    }

    // After a mere kill, and after power cuts that lose all, some or none of what was not synced.
    void after_every_ending(const std::function<void()>& check) {
        const fragile_disk before = disk;
        check();
        for (const auto& [names, bytes] : {std::pair{0, 0}, {100, 0}, {50, 100}, {80, 80}}) {
            // The check may write to the disk, as a launch does, so each cut starts from the same
            // contents.
            disk = before;
            disk.cut_power(luck, names, bytes);
            check();
        }
    }

    void expect_all_or_nothing(std::string_view folder, const std::function<void()>& work) {
        const fragile_disk before = disk;
        const auto old_set = state_of(folder);
        const auto old_names = disk.listing();
        work();
        const auto new_set = state_of(folder);
        const auto new_names = disk.listing();
        ASSERT_NE(old_set, new_set);

        disk = before;
        const auto launch = [&] { finish_interrupted_saves(*played); };
        at_every_step(work, [&](bool failed) {
            after_every_ending([&] {
                at_every_step(launch, [&](bool) {
                    after_every_ending([&] {
                        const auto found = state_of(folder);
                        // Work that met no failure must show the new set even after a power cut;
                        // the old one counts only if a failure came.
                        EXPECT_TRUE(found == new_set || (failed && found == old_set));
                        launch();
                        EXPECT_TRUE(state_of(folder) == found);
                        // The names must match as well, so an undisturbed launch may leave no
                        // stray file behind.
                        EXPECT_EQ(disk.listing(), found == new_set ? new_names : old_names);
                    });
                });
            });
        });
    }

    void save_all() { played->first<save>()->full_save(save::old_files::remove); }

    heard_audio audio;
    offline_http http;
    still_device device;
    fragile_disk disk;
    random_source luck{1};
    // Declared after the doubles it is launched with: members are destroyed in reverse order, so
    // the game goes first.
    std::unique_ptr<game> played = launch({audio, http, device, disk}, shipped_tables(), {}, 1);
};

} // namespace

TEST_F(interruption, of_a_save_and_then_of_its_recovery_leaves_the_old_set_or_the_new) {
    expect_all_or_nothing("", [&] { save_all(); });
}

TEST_F(interruption, of_a_backup_leaves_the_old_copy_or_the_new) {
    save_all();
    expect_all_or_nothing(user_save1, [&] { copy_to_backup(*played, user_save1); });
}

TEST_F(interruption, of_a_new_game_leaves_the_old_set_or_none) {
    expect_all_or_nothing("", [&] { delete_saved_game(*played); });
}

TEST_F(interruption, is_reported_and_made_good_by_the_next_write_of_any_kind) {
    at_every_step([&] { played->save_system(); },
                  [&](bool failed) {
                      EXPECT_EQ(std::exchange(device.warnings, {}).size(), failed ? 1U : 0U);
                      // Stores one variable, yet both items must be on disk afterwards, so this
                      // write has to make up for the failed save.
                      played->save_at_once(played->state.gold);
                      disk.cut_power(luck, 0, 0);
                      EXPECT_EQ(save_set({disk, ""}).contents()[family::items].size(), 2U);
                  });
}

TEST_F(interruption, puts_a_notice_in_place_of_the_buttons_firework_and_does_not_count_the_day) {
    const auto old_set = state_of("");
    const auto old_names = disk.listing();
    auto& button = *played->first<save_button>();
    puppet finger{*played};
    finger.step(150);
    disk.fail_at(3, failure::no_space);
    finger.tap(button.position());
    EXPECT_EQ(button.shown_notice(), save_button::notice::failure);
    EXPECT_EQ(std::ranges::count(audio.played, sound::risen), 0);
    EXPECT_EQ(played->state.load_open_day, 0);
    EXPECT_TRUE(state_of("") == old_set);
    EXPECT_EQ(disk.listing(), old_names);
}

} // namespace dornwick
