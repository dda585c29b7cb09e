/*
 * Fills a game in one go: the counters and limits in the state come first, then the pets, items,
 * soul, books and crops are created across the pages of the room. Places and pile sizes are drawn
 * from the game's own random source, so a draw added or moved here shifts all those after it.
 */
#include "player/late_game.h"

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

constexpr int party = 7;
constexpr int stored_pets = 50;
constexpr int equipment = 60;
constexpr int books = 30;

item_record fine_piece(int number) {
    return {item::equipment(1 + number), 12, bonus::of(grade::unique, 7), {{{3, 120}, {6, 15}, {10, 8}}}};
}

pet_record veteran(int number) {
    // Elements take turns by remainder, so pet number element_count has the element of pet 0
    // again.
    return {species::of(static_cast<element>(number % element_count), 10), 100, 123456, bonus::favouring(stat::dmg, 9)};
}

point somewhere_on(game& game, double page) {
    return {page + game.random.real(10, 270), game.random.real(30, 80)};
}

void stage_progress(game_state& state) {
    state.gold = 250'000'000;
    state.cash = 1200;
    state.quest_check = 22;
    state.friend_max_number = party;
    state.item_box_max_number = state.egg_box_max_number = 200;
    state.friend_box_max_number = stored_pets;
    state.map_open.fill(10);
    state.map_boss_open.fill(5);
}

void stage_items(game& game) {
    for (int i = 0; i < equipment; ++i) game.create<get_item>(somewhere_on(game, page::items), fine_piece(i));
    for (const auto& row : game.tables.table_item.rows()) {
        const item_kind kind = kind_of(row.id);
        // Equipment has had its own loop above, and currency gets no pile.
        if (kind == item_kind::equipment || kind == item_kind::currency) continue;
        const point at = somewhere_on(game, kind == item_kind::egg ? page::eggs : page::items);
        game.create<get_item>(at, item_record{row.id}, game.random.between(1, 5000));
    }
}

} // namespace

void stage_late_game(game& game) {
    stage_progress(game.state);
    for (int i = 0; i < party; ++i) create_unit_pet(game, veteran(i), somewhere_on(game, 0)).equip(fine_piece(i));
    for (int i = 0; i < stored_pets; ++i) game.create<storage_pet>(somewhere_on(game, page::pets), veteran(i));
    stage_items(game);
    game.create<parent_soul>({}, soul_kind::attack, parent_soul::soul_lv_max);
    for (int i = 0; i < books; ++i) {
        // The skill repeats after 9 books and the number after 10, so no two of the 30 share both:
        // book 9 pairs the first skill with 10, book 10 the second with 1.
        const auto skill = static_cast<skill_id>(static_cast<int>(skill_id::shining_wall) + i % 9);
        auto& book = create_skill_book(game, skill, 1 + i % 10, somewhere_on(game, 0));
        if (i >= skill_book_editor::skill_book_num_max) book.close();
    }
    // The call does the planting, so the body is empty; the loop ends at the first refusal.
    while (plant_crop(game, 5)) {
    }
}

} // namespace dornwick
