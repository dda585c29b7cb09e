/*
 * Feeds small CSV files to load_tables and checks what it makes of untidy, huge, repeated and
 * missing data. A file on the first disk replaces the shipped one of the same name, while the
 * other tables still come from the data folder. A row of column names and a row of types come
 * before the data, and a bad cell costs its own value, not the whole row.
 */
#include "core/tables.h"

#include "engine/folder_disk.h"
#include "engine/headless.h"

#include <gtest/gtest.h>

namespace dornwick {
namespace {

// The shipped tables, with the items taken from a file in the working directory.
table<item_row> items_from(const std::string& csv) {
    memory_disk working;
    working.write("table_item.csv", csv);
    return load_tables(working, folder_disk{"data"}).table_item;
}

TEST(tables, untidy_files_load_their_sound_cells) {
    const auto items = items_from("\xEF\xBB\xBFid,name,sell,comment\r\n\r\nreal,string,real,string\r\n,,,\r\n"
                                  "1, padded ,5,fine,surplus\r\n2,short\r\n3,odd,lots,\r\n4,huge,1e300");
    // The blank line, the two heading rows and the row of bare commas do not count. Row 1 has a
    // cell too many and row 2 too few, and both stay.
    ASSERT_EQ(items.rows().size(), 4U);
    EXPECT_EQ(items[item_id{1}].name, " padded ");
    EXPECT_EQ(items[item_id{1}].comment, "fine");
    EXPECT_EQ(items[item_id{2}].sell, 0);
    EXPECT_EQ(items[item_id{3}].sell, 0);
    EXPECT_GT(items[item_id{4}].sell, 0);
    EXPECT_TRUE(items_from("id").rows().empty());
}

TEST(tables, numbers_that_would_overflow_or_fill_the_memory_are_held_in) {
    memory_disk working;
    working.write("table_unit.csv", "id,max_lv,speed\nreal,real,real\n1,-999999999,1e308\n2,999999999,1\n");
    working.write("table_stage_mob.csv", "id,mob_min1,mob_max1\nreal,real,real\n1,-5,2147483648\n");
    working.write("table_item_mix.csv", "id,material1,num1\nreal,real,real\n1,4000001,-3\n");
    const tables data = load_tables(working, folder_disk{"data"});
    EXPECT_EQ(data.table_unit[species_id{1}].max_lv, 0);
    EXPECT_LT(data.table_unit[species_id{1}].speed, 1e9);
    EXPECT_EQ(data.table_unit[species_id{2}].max_lv, 10000);
    EXPECT_EQ(data.table_stage_mob[1].groups[0].mob_min, 0);
    // 2147483648 is one more than a 32-bit int holds, so it has to be limited before it is
    // converted.
    EXPECT_EQ(data.table_stage_mob[1].groups[0].mob_max, 100);
    EXPECT_EQ(data.table_item_mix[1].materials.at(0).count, 0);
}

TEST(tables, a_later_row_takes_a_key_and_a_missing_key_reads_blank) {
    const auto items = items_from("id,name,sell\nreal,string,real\n7,old,1\n7,new,2\n");
    EXPECT_EQ(items[item_id{7}].sell, 2);
    // Both rows stay in the table: the id finds the later one, and the name still finds the
    // earlier.
    EXPECT_EQ(items.named("old").sell, 1);
    EXPECT_EQ(items.named("7").sell, 0);
    EXPECT_EQ(items[item_id{8}].sprite, no_sprite);
}

TEST(tables, a_missing_file_is_named) {
    try {
        load_tables(memory_disk{}, memory_disk{});
        FAIL() << "loaded without files";
    } catch (const missing_table& error) {
        // With all files missing, the item table is the one named, as the first that could not be
        // loaded.
        EXPECT_STREQ(error.what(), "'table_item.csv'#지정된 파일을 찾을 수 없습니다.");
    }
}

TEST(tables, a_species_type_is_known_by_the_words_it_holds_and_one_that_holds_none_is_named) {
    const struct {
        const char* cell;
        species_type type;
        bool named;
    } cases[] = {
        {"fire", species_type::fire, false},       {"fire boss", species_type::fire, false},
        {" sky", species_type::sky, false},        {"boss_gold", species_type::boss_gold, false},
        {"event pet", species_type::event, false}, {"Fire", species_type::other, true},
        {"", species_type::other, true},
    };
    std::string csv = "id,type\nreal,string\n";
    for (std::size_t row = 0; row < std::size(cases); ++row)
        csv += std::to_string(row + 1) + "," + cases[row].cell + "\n";
    memory_disk working;
    working.write("table_unit.csv", csv);

    // The capture has to start before the load, which is when the warnings are written.
    testing::internal::CaptureStderr();
    const auto species = load_tables(working, folder_disk{"data"}).table_unit;
    const std::string told = testing::internal::GetCapturedStderr();
    for (std::size_t row = 0; row < std::size(cases); ++row) {
        const auto& [cell, type, named] = cases[row];
        EXPECT_EQ(species[species_id{static_cast<int>(row + 1)}].type, type) << cell;
        // The space after the number keeps species 1 from being found in a line about species 10.
        const std::string naming = "\"" + std::string{cell} + "\" of species " + std::to_string(row + 1) + " ";
        EXPECT_EQ(told.find(naming) != std::string::npos, named) << cell;
    }
}

TEST(tables, colours_are_hexadecimal_in_either_case) {
    // 8a is 8 * 16 + 10 = 138, and G, which is no hexadecimal digit, counts as 0.
    EXPECT_EQ(col16("Ff8a0G"), (colour{255, 138, 0}));
    // Missing digits count as 0, so f is 15 * 16 = 240.
    EXPECT_EQ(col16("f"), (colour{240, 0, 0}));
}

} // namespace
} // namespace dornwick
