// A saved game as the server keeps it: nine texts, each a run of "key@value/".
#pragma once

#include "persistence/contents.h"

namespace dornwick {

// By their numbers on the wire.
enum class category : std::uint8_t {
    pets,
    stored_pets,
    graves,
    skill_books,
    equipment,
    souls,
    crops,
    variables,
    other_items,
};
constexpr std::size_t category_count = 9;

// In the order of uploading and of restoring: equipment comes before the other items.
constexpr std::array<category, category_count> all_categories{
    category::pets,        category::stored_pets, category::graves, category::skill_books, category::equipment,
    category::other_items, category::souls,       category::crops,  category::variables};

// The variables are a single record.
using category_records = std::vector<saved_fields>;

std::string category_text(const save_contents& contents, category which);

// Nothing unless every record has exactly the keys that a save gives it, with a number wherever one belongs.
std::optional<category_records> read_category(std::string_view answer, category which);

void add_category(save_contents& contents, category which, const category_records& records);

} // namespace dornwick
