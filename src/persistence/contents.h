// What a saved game holds, as ordered pairs of key and value: the files, the cloud copy and the driver all read these.
#pragma once

#include "core/prelude.h"

#include <array>
#include <string>
#include <variant>
#include <vector>

namespace engine {
class instance;
}

namespace dornwick {

struct game_state;

struct saved_field {
    std::string key;
    std::variant<double, std::string> value; // a text that spells a number loads as that number

    friend bool operator==(const saved_field&, const saved_field&) = default;
};
using saved_fields = std::vector<saved_field>;

// In the order of saving and loading.
enum class family : std::uint8_t { pets, items, stored_pets, graves, souls, skill_books, crops };
constexpr std::array all_families{family::pets,  family::items,       family::stored_pets, family::graves,
                                  family::souls, family::skill_books, family::crops};

struct save_contents {
    saved_fields variables;
    std::array<std::vector<saved_fields>, all_families.size()> families;

    // One record for each instance. Those of souls and crops begin with `obj_index`, the name of their type.
    std::vector<saved_fields>& operator[](family which) { return families[static_cast<std::size_t>(which)]; }
    const std::vector<saved_fields>& operator[](family which) const {
        return families[static_cast<std::size_t>(which)];
    }
    friend bool operator==(const save_contents&, const save_contents&) = default;
};

// All that the player has been given, and nothing twice. Drops that are still on their way are credited first.
// The variables are those that a full save writes: with the `map_lock` keys, without `language`.
save_contents gather_contents(game& game);

// Every key of the main save file, `language` too.
saved_fields variables_in_memory(const game_state& state);

// What its family's file holds of an instance; nothing for one that is not saved.
saved_fields saved_fields_of(const instance& any);

} // namespace dornwick
