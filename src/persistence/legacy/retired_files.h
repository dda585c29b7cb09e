// The ten files in which earlier releases kept the player's belongings.
#pragma once

#include <array>
#include <string_view>

namespace dornwick {

namespace retired {

// The presence of this file starts the conversion of all the items.
constexpr std::string_view weapons = "kov_obj_weapon.ini";
constexpr std::string_view eggs = "kov_obj_item_egg.ini";
constexpr std::string_view ores = "kov_obj_ore.ini";
constexpr std::string_view consumables = "kov_obj_etc.ini";
// Some entries need their `image_index` as well as their name to get an id.
constexpr std::string_view materials = "kov_obj_item_mix.ini";
constexpr std::string_view pets = "kov_obj_friend.ini";
// Names the species under `item`, as the graves do.
constexpr std::string_view stored_pets = "kov_obj_f_warehouse.ini";
constexpr std::string_view graves = "kov_obj_death.ini";
constexpr std::string_view skill_books = "kov_obj_item_skill_book.ini";
constexpr std::string_view shop_books = "kov_obj_shop_skill_book.ini"; // never read

} // namespace retired

// Keeping a damaged set aside goes by this list, so a file missing here would not be copied with
// it. That is why the shop books are listed too.
inline constexpr std::array retired_files{
    retired::weapons, retired::eggs,        retired::ores,   retired::consumables, retired::materials,
    retired::pets,    retired::stored_pets, retired::graves, retired::skill_books, retired::shop_books};

} // namespace dornwick
