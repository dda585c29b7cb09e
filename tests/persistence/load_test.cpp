/*
 * Checks what a restarted game holds after its files were saved, written by hand or spoiled. The
 * usual path is to set up a stage, save it or put files on its disk, reload, and compare the
 * state, the objects and the files left behind. Many tests turn on the recovery copy in
 * user_save1: if the main set is damaged, the whole copy is loaded in its place, and what could
 * not be read is kept in damaged_save1 before a later save overwrites it. Others cover defaults,
 * limits on wild values, and loading a chosen backup.
 */
#include "items/drop_item.h"
#include "persistence/backups.h"
#include "persistence/save.h"
#include "persistence/saved_game.h"
#include "units/mixing/mix_effect_move.h"

namespace dornwick {

namespace {

// Written out by hand, so that a variable which the save forgets is missed.
game_state far_along() {
    game_state state;
    int next = 10;
    // The comma fold assigns from left to right, so gold gets 11, cash 12 and so on. No two of
    // these variables share a value, so a save that swaps them is caught.
    const auto number = [&next](auto&... variables) { ((variables = ++next), ...); };
    number(state.gold, state.cash, state.memory_point, state.skill_point, state.fishing_coin, state.item_key_normal,
           state.item_key_rare, state.item_key_epic, state.item_key_unique, state.item_key_legend,
           state.boss_replay_number, state.boss_replay_number_max, state.boss_replay_delay, state.friend_max_number,
           state.item_box_max_number, state.egg_box_max_number, state.friend_box_max_number, state.costume_leader,
           state.exp_rate, state.exp_rate_keep_time, state.drop_rate, state.drop_rate_keep_time,
           state.hunting_repeat_keep_time, state.auto_skill_time, state.wave_replay_number, state.fishing_speech,
           state.fishing_lv, state.fishing_exp, state.fishing_combo_record, state.ranking_day, state.attendance_count,
           state.attendance_day, state.load_open_num, state.load_open_day, state.user_save1_on);
    state.soul_point = 3.25;
    state.quest_check = 1.5;
    state.quest_sub_check = quest_phase::accepted;
    state.map_open = {1, 2, 3, 4, 5, 6, 7, 8};
    state.map_boss_open = {15, 2};
    state.training_dps = {100, 200, 300};
    state.costume_list = "0121";
    state.date = 46000.123456789;
    // Needs more than 32 bits, as does the stack of 5'000'000'000 leather that is checked after
    // loading.
    state.code_id = 123456789012;
    // Quotes, the equals sign and the semicolon have a meaning in many ini files, so they must not
    // cut the name short.
    state.nickname = "\"돈 윅\"=;";
    // Holds separators, an empty entry in the middle and text outside ASCII; the list must come
    // back with three entries.
    state.coupon_reuse_lock_list = {"a@b/c&d+e%f=g,", "", "쿠폰"};
    state.Volume1 = 0.4;
    state.Volume2 = 0.7;
    state.review = true;
    return state;
}

// A game with 100 gold in the recovery copy, and with 200 and a pet in the save set.
void save_beside_a_recovery_copy(stage& play) {
    play.state().gold = 100;
    play.game().save_system();
    copy_to_backup(play.game(), user_save1);
    play.state().gold = 200;
    // The pet is in the main set alone, so 100 gold together with no pet proves that the copy was
    // loaded whole and not merged.
    create_unit_pet(play.game(), plain_pet, {});
    play.game().save_system();
}

} // namespace

TEST(load, gives_back_every_variable_and_all_seven_families) {
    village_stage play;
    play.state() = far_along();
    give_one_of_everything(play.game());
    play.game().save_system();
    const auto saved = gather_contents(play.game());
    const auto files = play.disk.files;

    reload(play);
    // Loading by itself must not write to the disk.
    EXPECT_EQ(play.disk.files, files);
    EXPECT_TRUE(play.state() == far_along());
    EXPECT_TRUE(gather_contents(play.game()) == saved);
    EXPECT_EQ(play.the<unit_pet>().x, 160);
    EXPECT_TRUE(play.the<item_skill_book>().cooling_down());

    play.enter(room_id::village);
    EXPECT_EQ(play.the<unit_pet>().record(), dressed_pet);
    EXPECT_EQ(play.the<grave_pet>().record(), dressed_pet);
    EXPECT_EQ(play.the<storage_pet>().record(), plain_pet);
    EXPECT_EQ(play.the<get_item>().record(), fine_sword);
    EXPECT_EQ(find_item(play.game(), item::leather)->item_num, 5'000'000'000);
    EXPECT_EQ(play.the<parent_soul>().soul_lv, 7);
    EXPECT_FALSE(play.the<item_skill_book>().is_open());
    EXPECT_EQ(play.the<parent_crop>().final_image, 3);
}

TEST(load, the_files_keep_the_layout_that_players_already_have) {
    // Pins the stored bytes themselves: a is 0x61 and becomes 0x9D, 0x3C more, and the same holds
    // for b and c. A changed transformation could still pass a save and a load of its own, but
    // would make the files that players have unreadable.
    EXPECT_EQ(transformed("abc"), "\x9D\x9E\x9F");
    village_stage play;
    play.state() = far_along();
    give_one_of_everything(play.game());
    play.game().save_system();

    const auto items = file_at(play, "kov_obj_item.ini");
    EXPECT_EQ(items.text("obj_index", "inst_number"), "2");
    EXPECT_EQ(items.text("xy", "0"), "523.60");
    EXPECT_EQ(items.text("add_ab", "0"), "3,120,0,0,9,5,");
    // Keys are written where they apply: the sword at index 0 has no amount, and the stack at
    // index 1 has no level.
    EXPECT_FALSE(items.has("item_num", "0") || items.has("item_lv", "1"));
    EXPECT_EQ(file_at(play, "kov_obj_grave_pet.ini").text("grave_item_equip_ab_bonus", "0"), "4.4");
    EXPECT_EQ(file_at(play, "kov_obj_soul.ini").text("obj_index", "0"), "soul5");
    // The list does contain these characters, so the save must encode them. The texts sent to the
    // server use @ and / as separators.
    EXPECT_EQ(file_at(play, "kov_var.ini").text("dornwick", "coupon_reuse_lock_list").find_first_of("@/&+%="),
              std::string::npos);
}

TEST(load, a_save_holds_what_is_still_on_its_way_once) {
    village_stage play;
    create_pos_item(play.game(), {item::gold, 500}, {});
    create_pos_item(play.game(), {item::leather, 3}, {});
    play.state().quest_check = mix_effect_move::quest_step;
    play.state().quest_sub_check = quest_phase::accepted;
    const auto product = play.game().create<mix_effect_move>({}, species::first_pet).product();
    play.game().save_system();
    // The files already say that the quest is done, as the loads below show, but saving must not
    // move the running game ahead.
    EXPECT_EQ(play.state().quest_sub_check, quest_phase::accepted);
    const auto early = play.disk.files;
    play.step(200).game().save_system();

    // The first set was saved while things were still on their way, the second after 200 steps.
    // Both must load alike: 500 gold, not 0 and not 1000.
    for (const auto& files : {early, decltype(early){play.disk.files}}) {
        play.disk.files = files;
        reload(play);
        EXPECT_EQ(play.state().gold, 500);
        EXPECT_EQ(play.the<get_item>().item_num, 3);
        EXPECT_EQ(play.count<unit_pet>(), 1);
        EXPECT_EQ(play.the<unit_pet>().record(), product);
        EXPECT_EQ(play.state().quest_sub_check, quest_phase::done);
    }
}

TEST(load, missing_and_older_keys_take_their_defaults) {
    stage play;
    // The older keys start with global. and count where there is no newer one, so map_open[3] is
    // 7. For map_open[2] the newer 12 wins over the older 1 and is limited to 10. A cash of nan
    // becomes 0, and the missing gold takes its default of 1000.
    put_file(play, "kov_var.ini",
             "[dornwick]\nglobal.map_open3=7\nglobal.map_open2=1\nmap_open2=12\nglobal.map_boss_open0=15\ncash=nan\n");
    play.state().code_id = 555;
    // Called on the running game, so the 555 set above is still there for the load to leave alone.
    continue_saved_game(play.game());
    EXPECT_EQ(play.state().map_open, (std::array{0, 0, 10, 7, 0, 0, 0, 0}));
    EXPECT_EQ(play.state().map_boss_open[0], 15);
    EXPECT_EQ(play.state().gold, 1000);
    EXPECT_EQ(play.state().cash, 0);
    EXPECT_EQ(play.state().costume_list, "4");
    EXPECT_EQ(play.state().code_id, 555);
    EXPECT_FALSE(play.disk.exists("damaged_save1"));
}

TEST(load, no_purse_comes_back_in_debt) {
    stage play;
    // These purses stop at 0, whether the value is just below it or, like -1e308, far outside the
    // range of a 64-bit integer.
    put_file(play, "kov_var.ini",
             "[dornwick]\ngold=-1\nsoul_point=-0.5\nitem_key_epic=-4\nboss_replay_number=-1e308\n");
    const auto& state = reload(play).state();
    EXPECT_EQ(state.gold, 0);
    EXPECT_EQ(state.soul_point, 0);
    EXPECT_EQ(state.item_key_epic, 0);
    EXPECT_EQ(state.boss_replay_number, 0);
}

TEST(load, a_pet_comes_back_without_an_unknown_piece_and_the_set_is_kept_aside) {
    stage play;
    // Item 1000999 is unknown. The pet is loaded without it, and since something was lost, the set
    // is kept aside.
    put_file(play, "kov_obj_unit_pet.ini", "[obj_index]\ninst_number=1\n[num]\n0=1000006\n[item_equip]\n0=1000999\n");
    EXPECT_FALSE(reload(play).the<unit_pet>().item_equip);
    EXPECT_TRUE(play.disk.exists("damaged_save1"));
}

TEST(load, wild_values_spare_the_sound_records) {
    // With a count of 1e18 the pets at 0, 2 and 900000000 load, so the load must go by the rows
    // that exist and not count upwards. With a count of 2, indexes 0 and 1 qualify, and the 1e300
    // at 1 is no species, which leaves one pet.
    for (const auto& [count, loaded] : {std::pair{"1e18", 3}, {"2", 1}}) {
        SCOPED_TRACE(count);
        stage play;
        const auto head = std::string{"[obj_index]\ninst_number="} + count;
        put_file(play, "kov_obj_unit_pet.ini",
                 head + "\n[num]\n0=1000006\n1=1e300\n2=1000007\n900000000=1000008\n[unit_lv]\n0=99999\n2=-3\n"
                        "[unit_exp]\n0=1e308\n[ab_bonus]\n0=1e99\n[item_equip]\n0=1000001\n[add_ab]\n0=99,x,,3,1e99\n");
        put_file(play, "kov_obj_item.ini", head + "\n[num]\n0=4000014\n[xy]\n0=..x\n[item_num]\n0=-7\n");
        reload(play).enter(room_id::village).step(30);
        EXPECT_EQ(play.count<unit_pet>(), loaded);
        EXPECT_EQ(play.the<get_item>().item_num, 1);
    }
}

TEST(load, a_count_below_zero_or_of_no_number_loads_none_and_keeps_the_set_aside) {
    // -0.5 must not pass as a count of 0, which would be a sound, empty family.
    for (const auto& [count, loaded] : {std::pair{"-5", 0}, {"-0.5", 0}, {"x", 0}, {"inf", 0}, {"", 0}, {"2", 2}}) {
        SCOPED_TRACE(count);
        stage play;
        const auto pets = std::string{"[obj_index]\ninst_number="} + count + "\n[num]\n0=1000006\n1=1000007\n";
        put_file(play, "kov_obj_unit_pet.ini", pets);
        EXPECT_EQ(reload(play).count<unit_pet>(), loaded);
        play.enter(room_id::village).game().save_system();
        // The save has now replaced the file, so for a bad count the copy in damaged_save1 is what
        // still holds the two pets.
        EXPECT_EQ(reload(play).count<unit_pet>(), loaded);
        const auto kept = play.disk.read("damaged_save1/kov_obj_unit_pet.ini");
        EXPECT_EQ(kept.value_or(""), loaded == 0 ? transformed(pets) : "");
    }
}

TEST(load, any_damaged_file_brings_back_the_whole_recovery_copy_and_is_kept_aside) {
    using damage = std::string (*)(const std::string&);
    // The damages in order: the bytes transformed once more, an emptied file, one cut off halfway,
    // and four zero bytes from byte 2 on.
    const auto damages = std::to_array<damage>({
        [](const std::string& bytes) { return transformed(bytes); },
        [](const std::string& /*bytes*/) { return std::string{}; },
        [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); },
        [](const std::string& bytes) { return std::string{bytes}.replace(2, 4, 4, '\0'); },
    });
    for (const std::string name : {"kov_var.ini", "kov_obj_unit_pet.ini", "kov_obj_crop.ini"}) {
        for (const auto spoil : damages) {
            SCOPED_TRACE(name);
            village_stage play;
            save_beside_a_recovery_copy(play);
            const auto spoiled = play.disk.files[name] = spoil(play.disk.files[name]);

            // Loaded twice without a save in between: the second load meets the same damage and
            // must neither give another result nor start a second damaged folder.
            reload(reload(play));
            EXPECT_EQ(play.state().gold, 100);
            EXPECT_EQ(play.count<unit_pet>(), 0);
            EXPECT_TRUE(play.state().save_damage);

            // Asks for one variable to be stored, but the next load must find a sound set again,
            // with save_damage cleared.
            play.enter(room_id::village).game().save_at_once(play.state().cash);
            EXPECT_EQ(play.disk.read("damaged_save1/" + name), spoiled);
            EXPECT_FALSE(play.disk.exists("damaged_save1/user_save1-kov_var.ini")) << "the copy loaded whole";
            EXPECT_FALSE(play.disk.exists("damaged_save2"));
            EXPECT_FALSE(reload(play).state().save_damage);
            EXPECT_EQ(play.state().gold, 100);
        }
    }
}

TEST(load, a_recovery_copy_that_loads_short_is_kept_aside_before_the_autosave_refreshes_it) {
    const std::string main_pets = "[obj_index]\ninst_number=1\n[num]\n0=1000008\n";
    struct copy_case {
        // A whole row with its line break, so that an empty string leaves the file without a
        // count.
        std::string count;
        std::string second_pet = "1000007";
        bool kept_at_load = true; // else by the first full save
        int pets_loaded = 0;
    };
    for (const auto& [count, second_pet, kept_at_load, pets_loaded] : {
             copy_case{"inst_number=-1\n"},
             copy_case{.count = "inst_number=-1\n", .kept_at_load = false},
             copy_case{"inst_number=x\n"},
             copy_case{""}, // no count at all
             copy_case{"inst_number=2\n", "1e300", true, 1},
         }) {
        SCOPED_TRACE(count + second_pet + (kept_at_load ? " kept at load" : " kept at the first save"));
        const auto copied_pets = "[obj_index]\n" + count + "[num]\n0=1000006\n1=" + second_pet + "\n";
        const std::string copied_variables = "[dornwick]\ngold=7\nuser_save1_on=30\n";
        stage play;
        put_file(play, "kov_var.ini", "[dornwick]\ngold=5\n");
        put_file(play, "kov_obj_unit_pet.ini", main_pets);
        play.disk.make_folder(user_save1);
        // Fills the copy with empty families first, so that the pet file written below is its one
        // fault.
        for (const auto name : save_files) {
            put_file(play, "user_save1/" + std::string{name}, "[obj_index]\ninst_number=0\n");
        }
        put_file(play, "user_save1/kov_var.ini", copied_variables);
        put_file(play, "user_save1/kov_obj_unit_pet.ini", copied_pets);
        // A plain file of this name blocks the folder, so the copy can't be kept at load. That
        // gives a warning, and the first full save has to catch up once the file is gone.
        if (!kept_at_load) play.disk.files["damaged_save1"] = "a file in the way";

        EXPECT_EQ(reload(play).state().gold, 7);
        EXPECT_EQ(play.count<unit_pet>(), pets_loaded);
        EXPECT_EQ(play.device.warnings.empty(), kept_at_load);
        play.disk.files.erase("damaged_save1");
        // Long enough for the autosave, which writes the recovery copy anew. The old bytes must be
        // in damaged_save1 before that, or they are lost.
        play.enter(room_id::village).step(save::data_save_time);
        EXPECT_NE(play.disk.read("user_save1/kov_obj_unit_pet.ini"), transformed(copied_pets)) << "not refreshed";
        EXPECT_EQ(play.disk.read("damaged_save1/user_save1-kov_obj_unit_pet.ini"), transformed(copied_pets));
        EXPECT_EQ(play.disk.read("damaged_save1/user_save1-kov_var.ini"), transformed(copied_variables));
        EXPECT_EQ(play.disk.read("damaged_save1/kov_obj_unit_pet.ini"), transformed(main_pets));
        EXPECT_FALSE(play.disk.exists("damaged_save2"));
    }
}

TEST(load, an_absent_file_is_no_damage_and_damage_without_a_copy_spares_the_rest) {
    village_stage play;
    save_beside_a_recovery_copy(play);
    play.disk.remove("kov_obj_unit_pet.ini");
    EXPECT_EQ(reload(play).state().gold, 200);
    EXPECT_FALSE(play.disk.exists("damaged_save1"));

    // Without its variables the copy can't stand in for the main set, so the unreadable item file
    // costs the items alone and the 200 gold stays.
    play.disk.remove("user_save1/kov_var.ini");
    play.disk.write("kov_obj_item.ini", "rubbish");
    EXPECT_EQ(reload(play).state().gold, 200);
    EXPECT_FALSE(play.state().save_damage);
    EXPECT_EQ(play.disk.read("damaged_save1/kov_obj_item.ini"), "rubbish");
}

TEST(load, a_hole_without_a_copy_to_mend_it_reads_as_the_next_save_writes_it) {
    stage play;
    // The length of 33 carries the text past the zero byte. The load drops that byte, so Mi and na
    // join to Mina, and the save must write the same name.
    put_file(play, "kov_var.ini", std::string{"[dornwick]\nnickname=Mi\0na\ngold=5\n", 33});
    EXPECT_EQ(reload(play).state().nickname, "Mina");
    play.enter(room_id::village).game().save_system();
    EXPECT_EQ(reload(play).state().nickname, "Mina");
    EXPECT_EQ(play.state().gold, 5);
}

TEST(load, a_new_games_first_write_is_not_mistaken_for_damage) {
    village_stage play;
    save_beside_a_recovery_copy(play);
    delete_saved_game(play.relaunch().game());
    EXPECT_FALSE(has_saved_game(play.game()));
    play.enter(room_id::village).state().nickname = "new";
    // Stores little more than a name. A load that took so small a set for damage would not bring
    // this name back.
    play.game().save_at_once(play.state().nickname);
    EXPECT_EQ(reload(play).state().nickname, "new");
}

TEST(load, a_backup_is_loaded_whole_and_never_mixed_into_the_set_it_replaces) {
    village_stage play;
    // Taken before there is any gold or pet, so that whatever slips in from the later main set
    // shows.
    ASSERT_TRUE(write_backup(play.game(), tumbal_save2, gather_contents(play.game())));
    save_beside_a_recovery_copy(play);
    play.disk.remove("user_save1/kov_obj_skill_book.ini");
    EXPECT_FALSE(holds_complete_set(play.game(), user_save1));
    EXPECT_TRUE(holds_complete_set(play.game(), tumbal_save2));
    // All files are present again, but a count of -1 can't be loaded, so presence alone doesn't
    // make a set complete.
    put_file(play, "user_save1/kov_obj_skill_book.ini", "[obj_index]\ninst_number=-1\n[num]\n0=1000001\n");
    EXPECT_FALSE(holds_complete_set(play.game(), user_save1)) << "it would load without its books";

    load_backup(play.relaunch().game(), tumbal_save2);
    play.enter(room_id::village).game().save_at_once(play.state().gold);
    EXPECT_EQ(reload(play).state().gold, 0);
    EXPECT_EQ(play.count<unit_pet>(), 0);
}

TEST(load, the_language_alone_is_no_saved_game_and_outlasts_every_save) {
    stage play;
    // The first number is stored and the second is what must be read back: the unknown language 7
    // counts as 0.
    for (const auto& [stored, counts_as] : {std::pair{7, 0}, {1, 1}}) {
        play.state().language = stored;
        play.game().save_at_once(play.state().language);
        EXPECT_EQ(stored_language(play.game()), counts_as);
    }
    EXPECT_FALSE(has_saved_game(play.game()));

    play.enter(room_id::village).game().save_system();
    EXPECT_TRUE(has_saved_game(play.game()));
    EXPECT_EQ(stored_language(play.game()), 1);
}

} // namespace dornwick
