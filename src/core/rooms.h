// The eight rooms, the nine zones of room_normal and the screens of the village.
#pragma once

#include "core/prelude.h"

#include <array>
#include <string_view>

namespace dornwick {

enum class room_id : std::uint8_t {
    start,
    village,
    waiting_hunt,
    waiting_hunt_basics,
    waiting_hunt_boss,
    hunt,
    normal,
    waiting_shop,
};

constexpr std::string_view name_of(room_id room) {
    constexpr auto names =
        std::to_array<std::string_view>({"room_start", "room_village", "room_waiting_hunt", "room_waiting_hunt_basics",
                                         "room_waiting_hunt_boss", "room_hunt", "room_normal", "room_waiting_shop"});
    return names[static_cast<std::size_t>(room)];
}

constexpr bool is_waiting_room(room_id room) {
    return name_of(room).starts_with("room_waiting");
}

// Also the frame of a zone's floor and back.
enum class zone : std::uint8_t { event, shop, soul_shop, costumes, training, fishing, mine, making, skill_books };

constexpr point screen_size{320, 180};
constexpr double floor_y = 136; // where feet stand

// The village's four columns of screens, by the view's x. Items and pets continue on the screen below.
namespace page {
constexpr double field = 0;
constexpr double items = 320;
constexpr double eggs = 640;
constexpr double pets = 960;
} // namespace page

} // namespace dornwick
