/*
 * Looks up sprites by name through an index built on the first call; of two rows with the same
 * name, emplace keeps the first.
 */
#include "engine/assets.h"

#include <unordered_map>

namespace engine {

spr find_sprite(std::string_view name) {
    static const auto by_name = [] {
        std::unordered_map<std::string_view, spr> index;
        for (std::size_t i = 0; i < sprite_table.size(); ++i) index.emplace(sprite_table[i].name, static_cast<spr>(i));
        return index;
    }();
    const auto found = by_name.find(name);
    return found == by_name.end() ? no_sprite : found->second;
}

} // namespace engine
