// Looking a row up in a table of rules.
#pragma once

#include <algorithm>

namespace engine {

// The first row whose column holds the key, or null:  find_row(uses, &use::id, item::treat)
template <class Rows, class Column, class Key>
constexpr auto* find_row(Rows& rows, Column column, const Key& key) {
    const auto found = std::ranges::find(rows, key, column);
    return found == std::ranges::end(rows) ? nullptr : &*found;
}

} // namespace engine
