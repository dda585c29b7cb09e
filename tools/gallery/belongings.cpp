/*
 * Stocks a game with made-up progress, items, pets, books, a soul and crops. The records come from
 * small formulas over an index or a species number, so a given number yields the same piece or pet
 * on each call. Boxes with two halves keep the second one screen height below the first.
 * give_belongings fills the state and the storages, and give_party adds the fighters with the same
 * helpers.
 */
#include "gallery/belongings.h"

#include "activities/village/crop.h"
#include "core/game.h"
#include "core/tables.h"
#include "items/get_item.h"
#include "units/skill_books/item_skill_book.h"
#include "units/souls/soul.h"
#include "units/storage/storage_pet.h"
#include "units/unit_pet.h"

namespace dornwick {

namespace {

constexpr int leaders_costume = 2;
constexpr point lower_screen{0, screen_size.y};

// Rows of places in a box, from its top left.
struct grid {
    point first;
    point pitch;
    int columns;

    // Counts along a row first, then down: with 11 columns and a pitch of 24, index 13 is row 1,
    // column 2, which lies {48, 24} from the first place.
    point operator[](int index) const {
        const auto [row, column] = std::div(index, columns);
        return first + point{pitch.x * column, pitch.y * row};
    }
};

// Since 7 and 60 share no factor, sixty indices in a row give sixty different kinds, from 1 to 60.
// Index 3 gives 1 + 21 = 22, the piece that shoot_item_boxes in screens.cpp looks up, so a change
// to the formula must keep that one in the box.
item_record piece(int index) {
    return {item::equipment(1 + index * 7 % 60),
            index * 5 % 13,
            bonus::of(static_cast<grade>(1 + index % 6), index % 4),
            {{{3, 120}, {6, 15}, {10, 8}}}};
}

// Takes the highest level from the species' own row of the table, so it stays right when the table
// changes.
pet_record full_grown(const game& game, int number) {
    const species_id num = species::numbered(number);
    return {num, game.tables.table_unit[num].max_lv, 0, bonus::favouring(stat::dmg, number % 9)};
}

void give_progress(game_state& state) {
    state.gold = 1'824'500;
    state.cash = 340;
    state.soul_point = 1260;
    state.memory_point = 85;
    state.skill_point = 420;
    state.fishing_coin = 57;
    state.item_key_normal = 12;
    state.item_key_rare = 4;
    state.item_key_epic = 1;
    state.boss_replay_number = 7;
    state.friend_max_number = 5;
    state.item_box_max_number = 80;
    state.egg_box_max_number = 40;
    state.friend_box_max_number = 25;
    state.quest_check = 22;
    state.map_open = {10, 10, 10, 10, 10, 10, 10, 8};
    state.map_boss_open = {5, 3};
    state.training_dps = {48'210, 15'930, 9'470};
    // give_party puts the same costume on the first pet, so the state and the party agree.
    state.costume_leader = leaders_costume;
    state.fishing_consume_num = item::bait(3);
    state.nickname = "Mina";
    state.attendance_count = 11;
    // One day before the day that canned_http in studio.cpp reports as the present.
    state.attendance_day = make_date({2026, 1, 14}).value();
    state.review = true;
}

void give_items(game& game) {
    constexpr grid upper{{page::items + 18, 48}, {24, 24}, 11};
    constexpr grid lower{lower_screen + point{page::items + 18, 48}, {24, 24}, 6};
    constexpr grid eggs{{page::eggs + 22, 48}, {24, 24}, 11};
    constexpr std::array supplies{item::leather,      item::gold_bar,    item::dark_shard,   item::lucky_box,
                                  item::exp_potion,   item::drop_potion, item::option_stone, item::seed_2,
                                  item::boss_core(2), item::bait(3),     item::treat};
    const auto give = [&](point at, item_id id) {
        game.create<get_item>(at, item_record{id}, game.random.between(1, 60));
    };

    // The second row takes one supply per column, so supplies must hold at least upper.columns
    // entries.
    for (int i = 0; i < upper.columns; ++i) {
        game.create<get_item>(upper[i], piece(i));
        give(upper[upper.columns + i], supplies[i]);
    }
    // Goes on at piece 11, where the upper row stopped, and leaves place 17, the end of the third
    // row, for the stones that the upgrade picture needs.
    for (int i = 0; i < 17; ++i) game.create<get_item>(lower[i], piece(upper.columns + i));
    game.create<get_item>(lower[17], item_record{item::strengthen_stone}, 240);
    // Three eggs per element, of classes 1, 4 and 7; the last of the 22 places gets a single egg
    // of the eighth element.
    for (int i = 0; i < 2 * eggs.columns; ++i) give(eggs[i], item::egg(static_cast<element>(i / 3), 1 + i % 3 * 3));
}

void give_stored_pets(game& game) {
    // The pitch has no height, so a ninth pet would wrap round onto the first.
    constexpr grid upper{{page::pets + 24, 62}, {33, 0}, 8};
    constexpr grid lower{lower_screen + point{page::pets + 28, 62}, {44, 44}, 6};
    int place = 0;
    for (const int number : {3, 15, 25, 35, 44, 54, 62, 75}) {
        game.create<storage_pet>(upper[place++], full_grown(game, number));
    }
    place = 0;
    for (const int number : {8, 17, 29, 39, 47, 57, 66, 78, 82, 84, 89, 87}) {
        game.create<storage_pet>(lower[place++], full_grown(game, number));
    }
}

void give_books(game& game) {
    constexpr grid shelf{{60, 158}, {24, 0}, 9};
    for (int i = 0; i < shelf.columns; ++i) {
        const auto skill = static_cast<skill_id>(static_cast<int>(skill_id::shining_wall) + i);
        auto& book = create_skill_book(game, skill, 1 + i, shelf[i]);
        // Books from this index on are left closed, so the number of open ones stays within the
        // editor's limit.
        if (i >= skill_book_editor::skill_book_num_max) book.close();
    }
}

} // namespace

void give_belongings(game& game) {
    give_progress(game.state);
    give_items(game);
    give_stored_pets(game);
    give_books(game);
    game.create<parent_soul>({}, soul_kind::attack, 3);
    // Ends when plant_crop returns false, so that function decides how many crops there are.
    while (plant_crop(game, 5)) {
    }
}

void give_party(game& game, const std::vector<int>& numbers) {
    point place{70, floor_y};
    for (const int number : numbers) {
        auto& pet = create_unit_pet(game, full_grown(game, number), place);
        pet.equip(piece(number));
        // The count is 1 only just after the first pet has joined a game that had none; a game
        // with pets already gets no costume here.
        if (game.count<unit_pet>() == 1) pet.wear_costume(leaders_costume);
        place.x += 45;
    }
}

} // namespace dornwick
