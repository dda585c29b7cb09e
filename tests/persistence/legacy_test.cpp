/*
 * Checks that games stored under older file and object names turn into current records. The
 * helpers write such files to a stage's disk, reload starts the game again and converts them, and
 * the tests then look at the objects in play. Later tests follow the old files themselves: a save
 * removes them, and those that can't be read are first copied to damaged_save1.
 */
#include "persistence/legacy/old_names.h"
#include "persistence/save.h"
#include "persistence/save_button.h"
#include "persistence/saved_game.h"

namespace dornwick {

namespace {

// The rest continues inside [obj_index], so its rows before the first header, such as
// 0=get_item_weapon7, are the names by index. The count is written as given and isn't checked
// against those rows.
void put_old_file(stage& play, const std::string& family, int count, const std::string& rest) {
    put_file(play, "kov_obj_" + family + ".ini", "[obj_index]\ninst_number=" + std::to_string(count) + "\n" + rest);
}

void put_old_game(stage& play) {
    put_old_file(play, "weapon", 1, "0=get_item_weapon7\n[x]\n0=400\n[y]\n0=50\n[item_lv]\n0=9\n[ab_bonus]\n0=2.3\n");
    put_old_file(play, "item_egg", 1, "0=get_item_egg_water\n[item]\n0=3\n[item_num]\n0=4\n");
    put_old_file(play, "ore", 2, "[item_num]\n0=10\n1=5\n");
    put_old_file(play, "etc", 2, "0=get_item_etc4\n1=get_item_etc5\n");
    put_old_file(play, "item_mix", 1, "0=get_item_mix3\n[image_index]\n0=4\n");
    // The unknown f_nobody at index 0 is dropped, but the level and weapon must still be found
    // under index 1.
    put_old_file(play, "friend", 2, "0=f_nobody\n1=f_fire10\n[unit_lv]\n1=20\n[item_equip]\n1=get_item_weapon3\n");
    put_old_file(play, "f_warehouse", 1, "[item]\n0=f_boss5\n[friend_item_all_lv]\n0=8\n");
    // These rows spell out dressed_pet. The weapon is already a number here, 1000003, while the
    // friend file gives it by name.
    put_old_file(play, "death", 1,
                 "[item]\n0=f_fire6\n[death_grave_lv]\n0=12\n[death_grave_exp]\n0=33.5\n[death_grave_ab_bonus]\n0=6.3\n"
                 "[death_grave_costume]\n0=2\n[item_equip]\n0=1000003\n[death_item_equip_lv]\n0=7\n"
                 "[death_item_equip_ab_bonus]\n0=4.4\n[add_ab]\n0=3,120,0,0,9,5,\n");
    put_old_file(play, "item_skill_book", 2, "0=item_skill_book6\n1=item_skill_book4\n[skill_lv]\n0=3\n");
}

} // namespace

TEST(legacy, old_names_find_their_current_ids) {
    // The number in a name is not always the one in the id: weapon42 gives 1000042, but weapon42_5
    // gives 1000079. Where a second argument is passed it takes part in the choice: get_item_mix3
    // gives 3000003 with 8, and 0, no item, with 13.
    const auto items = std::to_array<std::pair<item_id, int>>({
        {old_weapon("get_item_weapon42"), 1000042},
        {old_weapon("get_item_weapon42_5"), 1000079},
        {old_egg("get_item_egg_snow_mountain", 2), 2000052},
        {old_egg("get_item_egg_special", 2), 2000081},
        {old_consumable("get_item_etc0_3"), 3000015},
        {old_consumable("get_item_etc22"), 3000036},
        {old_material("get_item_mix3", 8), 3000003},
        {old_material("get_item_mix3", 13), 0},
        {old_material("get_item_w_mix1", 5), 3000007},
        {old_material("get_item_w_mix2", 3), 3000011},
    });
    for (const auto& [id, expected] : items) EXPECT_EQ(static_cast<int>(id), expected);
    EXPECT_EQ(old_species("f_water1"), species_id{1000011});
    EXPECT_EQ(old_species("f_boss3"), species_id{1000094});
    EXPECT_EQ(old_species("f_special_a_b3"), species_id{1000086});
}

TEST(legacy, continuing_converts_every_entry_that_has_a_current_id) {
    stage play;
    put_old_game(play);
    reload(play);
    EXPECT_EQ(play.the<get_item>().record(), (item_record{item::equipment(7), 9, bonus::of(grade::rare, 2)}));
    EXPECT_EQ(play.the<get_item>().position(), (point{400, 50}));
    // The whole list is compared, so an extra entry fails too. The two ore rows of 10 and 5 must
    // come back as one stack of 15.
    std::vector<std::pair<int, whole>> held;
    for (const auto& each : play.game().all<get_item>()) held.emplace_back(static_cast<int>(each.num), each.item_num);
    EXPECT_EQ(held, (decltype(held){{1000007, 1}, {2000013, 4}, {4000001, 15}, {3000019, 1}, {4000003, 1}}));

    EXPECT_EQ(play.the<unit_pet>().num, species_id{1000010});
    EXPECT_EQ(play.the<unit_pet>().unit_lv, 20);
    EXPECT_EQ(play.the<unit_pet>().record().item_equip, item_record{item::equipment(3)});
    EXPECT_EQ(play.the<storage_pet>().record(), (pet_record{species_id{1000093}, 8}));
    EXPECT_EQ(play.the<grave_pet>().record(), dressed_pet);
    EXPECT_EQ(play.count<item_skill_book>(), 1);
    const auto& book = play.the<item_skill_book>();
    EXPECT_TRUE(book.num == skill_id::mega_blaze && book.lv == 3 && !book.is_open() && !book.cooling_down());
}

TEST(legacy, nothing_is_converted_twice_with_or_without_a_save_in_between) {
    stage play;
    put_old_game(play);
    // Loads twice before save_system runs, then once more after it. A second conversion on top of
    // the first would show as two pets or a stack of 30.
    reload(reload(play)).enter(room_id::village).game().save_system();
    EXPECT_FALSE(play.disk.exists("kov_obj_weapon.ini"));
    reload(play);
    EXPECT_EQ(play.count<unit_pet>(), 1);
    EXPECT_EQ(find_item(play.game(), item::strengthen_stone)->item_num, 15);
}

TEST(legacy, files_without_their_leader_are_not_converted_and_go_with_the_next_autosave) {
    stage play;
    put_old_file(play, "ore", 1, "[item_num]\n0=10\n");
    reload(play).enter(room_id::village).game().save_system();
    EXPECT_EQ(play.count<get_item>(), 0);
    // Files that were not converted outlast save_system; the timed save clears them once
    // data_save_time has passed.
    EXPECT_TRUE(play.disk.exists("kov_obj_ore.ini"));
    EXPECT_FALSE(play.step(save::data_save_time).disk.exists("kov_obj_ore.ini"));
}

TEST(legacy, a_file_that_cant_be_read_is_kept_aside_before_the_save_that_deletes_it) {
    const auto old_file = [](const std::string& text) { return transformed(text); };
    // The flag tells whether a copy must be kept. The death file is readable text, but its count
    // of -1 would lose the grave. The book file has three zero bytes in it, so its length of 37 is
    // passed explicitly; without it the string would end at the first of them.
    const auto files = std::to_array<std::tuple<std::string, std::string, bool>>({
        {"kov_obj_weapon.ini", "rubbish", true},
        {"kov_obj_death.ini", old_file("[obj_index]\ninst_number=-1\n[item]\n0=f_fire6\n"), true},
        {"kov_obj_item_skill_book.ini", old_file(std::string{"[obj_index]\ninst_number=1\n\0\0\0[x]\n0=5\n", 37}),
         true},
        {"kov_obj_f_warehouse.ini", old_file("[obj_index]\ninst_number=1\n[item]\n0=f_boss5\n"), false},
        {"kov_obj_shop_skill_book.ini", "rubbish", false}, // never read
    });
    for (const auto& [name, bytes, kept] : files) {
        SCOPED_TRACE(name);
        stage play;
        // A sound file in each case: its pet must come through although the file beside it is
        // unreadable.
        put_old_file(play, "friend", 1, "0=f_fire10\n");
        play.disk.files[name] = bytes;
        reload(play).enter(room_id::village).tap(play.the<save_button>());
        EXPECT_FALSE(play.disk.exists(name));
        EXPECT_EQ(play.disk.read("damaged_save1/" + name), kept ? std::optional{bytes} : std::nullopt);
        EXPECT_EQ(reload(play).count<unit_pet>(), 1);
    }
}

} // namespace dornwick
