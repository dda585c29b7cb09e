/*
 * Reads five data tables from CSV files into typed rows. load_tables() looks for each file on the
 * working disk, then on the shipped one, and passes every record through the read function for its
 * table. Those readers share small helpers that convert a cell's real, clamp counts and build
 * numbered column names. type_words links the type column to species_type in both directions,
 * through type_of() and name_of().
 */
#include "core/tables.h"

#include "core/data_table.h"
#include "engine/disk.h"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <span>

namespace dornwick {

namespace {

constexpr double highest_level = 10000;
constexpr double largest_group = 100;

// Must stand in the order of species_type, since type_of() casts an index to it and name_of() uses
// it as an index. The empty last entry is the type without a word.
constexpr auto type_words =
    std::to_array<std::string_view>({"fire", "water", "bolt", "wind", "fear", "snow", "sky", "fairy", "special",
                                     "boss_pet", "boss_gold", "event", "mine", ""});

// The first word of the list that the cell holds, so "fire boss" is of fire. A type that holds none is told at once,
// since its species would drop, cost and fight as nothing else does.
species_type type_of(const csv_record& cells) {
    const std::string cell = cells.text("type");
    // Leaves out the empty word, which a search would find in every cell.
    const auto known = std::span{type_words}.first(type_words.size() - 1);
    const auto held =
        std::ranges::find_if(known, [&](std::string_view word) { return cell.find(word) != std::string::npos; });
    if (held == known.end()) {
        std::cerr << "dornwick: table_unit.csv: the type \"" << cell << "\" of species " << to_whole(cells.real("id"))
                  << " holds none of the words";
        for (const auto word : known) std::cerr << ' ' << word;
        std::cerr << '\n';
    }
    // When no word was found, held is at the end of known, index 13, which is the empty entry of
    // type_words.
    return static_cast<species_type>(held - known.begin());
}

template <class Integer = int>
Integer integer(double value) {
    // Sets no bounds of its own; a column that needs them goes through amount().
    return static_cast<Integer>(to_whole(value));
}

// For what the game multiplies by, or makes so many of.
int amount(double value, double most = csv_record::largest) {
    // Clamped while still a real, so that the limits hold before the conversion: -3 becomes 0, and
    // 250 under largest_group becomes 100.
    return integer(std::clamp(value, 0.0, most));
}

// "mob_id" and 0 give "mob_id1".
std::string numbered(const char* column, std::size_t index) {
    return column + std::to_string(index + 1);
}

// The stats are filled by position, in the stat enum's order of hp, def, dmg, dec, dis.
item_row read_item(const csv_record& cells) {
    return {.id = integer<item_id>(cells.real("id")),
            .name = cells.text("name"),
            .comment = cells.text("comment"),
            .sprite = find_sprite(cells.text("sprite")),
            .image = integer(cells.real("image")),
            .hatch = integer<species_id>(cells.real("hatch")),
            .sell = amount(cells.real("sell")),
            .stats = {{cells.real("hp"), cells.real("def"), cells.real("dmg"), cells.real("dec"), cells.real("dis")}},
            .skill_rate1 = cells.real("skill_rate1"),
            .skill_rate2 = cells.real("skill_rate2")};
}

recipe_row read_recipe(const csv_record& cells) {
    recipe_row row{.id = integer(cells.real("id")),
                   .name = cells.text("name"),
                   .type = cells.text("type"),
                   .item = integer<item_id>(cells.real("item")),
                   .materials = {}};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto material = integer<item_id>(cells.real(numbered("material", i)));
        // An id of 0 marks an unused slot and is skipped, so with only material1 and material3
        // filled the row holds two entries. The amount comes from the same slot as its material.
        if (material != item_id{}) row.materials.push_back({material, amount(cells.real(numbered("num", i)))});
    }
    return row;
}

species_row read_species(const csv_record& cells) {
    species_row row{.id = integer<species_id>(cells.real("id")),
                    .name = cells.text("name"),
                    .type = type_of(cells),
                    .class_ = integer(cells.real("class")),
                    .max_lv = amount(cells.real("max_lv"), highest_level),
                    .speed = cells.real("speed"),
                    .dis_min = cells.real("dis_min"),
                    .floor_gap = cells.real("floor_gap"),
                    .spr_stop = find_sprite(cells.text("spr_stop")),
                    .spr_run = find_sprite(cells.text("spr_run")),
                    .spr_att1 = find_sprite(cells.text("spr_att1")),
                    .spr_att2 = find_sprite(cells.text("spr_att2")),
                    .spr_speed = cells.real("spr_speed"),
                    .attacks = {},
                    .passive = integer(cells.real("passive")),
                    .passive_var = cells.real("passive_var"),
                    .mixes = {}};
    for (std::size_t i = 0; i < 3; ++i) {
        // The kind is a number taken from the text of att_name; text that gives none makes it 0.
        row.attacks[i] = {.kind = amount(parse_real(digits_of(cells.text(numbered("att_name", i)))).value_or(0)),
                          .range = cells.real(numbered("att_range", i)),
                          .rate = cells.real(numbered("att_rate", i))};
        row.mixes[i] = {.item = integer<item_id>(cells.real(numbered("mix_item", i))),
                        .unit = integer<species_id>(cells.real(numbered("mix_unit", i)))};
    }
    return row;
}

stage_row read_stage(const csv_record& cells) {
    stage_row row{
        .id = integer(cells.real("id")), .name = cells.text("name"), .up_atk = cells.real("up_atk"), .groups = {}};
    // Groups keep their places, unlike a recipe's materials, so one whose mob_id is 0 stays in the
    // row.
    for (std::size_t i = 0; i < row.groups.size(); ++i) {
        row.groups[i] = {.mob_id = integer<species_id>(cells.real(numbered("mob_id", i))),
                         .mob_min = amount(cells.real(numbered("mob_min", i)), largest_group),
                         .mob_max = amount(cells.real(numbered("mob_max", i)), largest_group)};
    }
    return row;
}

attack_row read_attack(const csv_record& cells) {
    return {.id = integer(cells.real("id")),
            .name = cells.text("name"),
            .cont_time = cells.real("cont_time"),
            .att_delay = integer(cells.real("att_delay")),
            .type = integer(cells.real("type")),
            .range_x = cells.real("range_x"),
            .range_y = cells.real("range_y"),
            .att_num = integer(cells.real("att_num")),
            .unit_num = integer(cells.real("unit_num")),
            .att_again = integer(cells.real("att_again")),
            .coef = cells.real("coef"),
            .effect_col = col16(cells.text("effect_col")),
            .buff_id = integer(cells.real("buff_id")),
            .buff_rate = cells.real("buff_rate"),
            .buff_target = integer(cells.real("buff_target")),
            .buff_cont_time = cells.real("buff_cont_time"),
            .buff_var = cells.real("buff_var")};
}

} // namespace

std::string_view name_of(species_type type) {
    // The view points into type_words, which lasts as long as the program.
    return type_words[static_cast<std::size_t>(type)];
}

std::string_view name_of(element kind) {
    // Relies on element numbering its kinds as species_type does.
    return name_of(static_cast<species_type>(kind));
}

colour col16(std::string_view digits) {
    const auto digit = [&](std::size_t place) {
        int value = 0;
        // from_chars leaves value at 0 when the character is no hex digit, and the length check
        // does the same past the end. So "ff80" gives {255, 128, 0}.
        if (place < digits.size()) std::from_chars(digits.data() + place, digits.data() + place + 1, value, 16);
        return value;
    };
    const auto byte = [&](std::size_t place) {
        return static_cast<std::uint8_t>(16 * digit(place) + digit(place + 1));
    };
    return {byte(0), byte(2), byte(4)};
}

tables load_tables(const disk& working, const disk& shipped) {
    // Row is deduced from the reader passed in, so a call names just the file and its reader.
    const auto load = [&]<class Row>(const std::string& file, Row (*read_row)(const csv_record&)) {
        auto csv = working.read(file);
        // A working copy replaces the shipped table whole; their rows are not mixed.
        if (!csv) csv = shipped.read(file);
        if (!csv) throw missing_table{"'" + file + "'#지정된 파일을 찾을 수 없습니다."};
        table<Row> rows;
        for (const auto& record : csv_load(*csv)) rows.add(read_row(record));
        return rows;
    };
    // Braces evaluate from left to right, so the first missing file in this order is the one that
    // the exception names.
    return {load("table_item.csv", read_item), load("table_item_mix.csv", read_recipe),
            load("table_unit.csv", read_species), load("table_stage_mob.csv", read_stage),
            load("table_attack.csv", read_attack)};
}

} // namespace dornwick
