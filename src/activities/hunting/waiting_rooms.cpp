/*
 * Supplies the two waiting rooms with their destinations and acts on the choice of one. A tile's
 * index is both its place in the list and the frame of its emblem, so a reordered list needs its
 * sprite reordered too. Choosing a tile opens that entry's question, or fades straight to the next
 * room if it has none.
 */
#include "activities/hunting/waiting_rooms.h"

#include "core/game.h"

namespace dornwick {

namespace {

constexpr auto hunting_grounds = std::to_array<destination>({
    {"hunt"},
    {"boss", message::boss, "boss"},
    {"mine", message::mine, "mine"},
    {"training", message::training, "training"},
    {"fishing", message::fishing, "fishing"},
    {"event", message::event_zone, "event_zone"},
});

constexpr auto shops = std::to_array<destination>({
    {"cash", message::shop, "cash"},
    {"spirit", message::soul_shop, "soul"},
    {"costume", message::costume_shop, "costume"},
    {"making", message::making, "making"},
    {"skill", message::skill_book_shop, "skill_book"},
});

} // namespace

void destination_selector::draw_tile(canvas& screen, int tile, point centre) const {
    draw_emblem(screen, emblems_, tile, destinations_[tile].label, centre);
}

void destination_selector::choose(int tile) {
    portal_type = tile;
    // Both lists are longer than the strip, so it may have been scrolled; this returns it to the
    // first tile.
    portal_num = 0;
    const auto& chosen = destinations_[tile];
    // The question must be tested before it is dereferenced below.
    if (!chosen.question) return game().room_goto_fade(room_id::waiting_hunt_basics);
    game().m_s(*chosen.question, game().texts.topic(chosen.topic));
}

void destination_selector::leave() {
    game().room_goto_fade(room_id::village);
}

portal_system_hunt::portal_system_hunt() : destination_selector(spr::portal_type_hunt, hunting_grounds) {
    depth = -913;
}

portal_system_shop::portal_system_shop() : destination_selector(spr::portal_type_shop, shops) {
    depth = -880;
}

} // namespace dornwick
