// Save files for a test to stage and to look into, and a player who owns one of everything.
#pragma once

#include "activities/village/crop.h"
#include "items/get_item.h"
#include "persistence/load.h"
#include "persistence/store/save_set.h"
#include "support/stage.h"
#include "units/graves/grave_pet.h"
#include "units/skill_books/item_skill_book.h"
#include "units/souls/soul.h"
#include "units/storage/storage_pet.h"
#include "units/unit_pet.h"

namespace dornwick {

inline void put_file(stage& play, const std::string& path, const std::string& text) {
    play.disk.files[path] = transformed(text);
}

inline ini file_at(const stage& play, const std::string& path) {
    return ini::parse(transformed(play.disk.files.at(path)));
}

inline double saved_number(const stage& play, std::string_view key, const std::string& folder = "") {
    return file_at(play, folder + "kov_var.ini").real("dornwick", key, -99);
}

// Quits without saving and loads the game again; it is still in the title room.
inline stage& reload(stage& play) {
    continue_saved_game(play.relaunch().game());
    return play;
}

constexpr item_record fine_sword{item::equipment(3), 7, bonus::of(grade::epic, 4), {{{3, 120}, {}, {9, 5}}}};
constexpr pet_record dressed_pet{species::first_pet, 12, 33.5, bonus::favouring(stat::dmg, 6), 2, fine_sword};
constexpr pet_record plain_pet{species::of(element::water, 2), 9, 4, bonus::favouring(stat::hp, 3)};

inline void give_one_of_everything(game& game) {
    create_unit_pet(game, dressed_pet, {40, 100});
    game.create<get_item>({523.7, 60.2}, fine_sword);
    game.create<get_item>({400, 50}, item_record{item::leather}, 5'000'000'000);
    game.create<storage_pet>({1000.25, 60}, plain_pet);
    game.create<grave_pet>({77, 0}, dressed_pet);
    game.create<parent_soul>({10, 20}, soul_kind::attack, 7);
    create_skill_book(game, skill_id::heal, 1, {50, 90}).close();
    game.create<crop1>({}, 3, 1234);
}

} // namespace dornwick
