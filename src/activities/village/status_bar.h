// The status bar: what the player holds against the capacities, and the cells in which gold raises them.
#pragma once

#include "core/actor.h"

#include <span>

namespace dornwick {

class village_integration_icon final : public actor {
public:
    // Counted from the right. The item and egg pages show only the first.
    enum cell : std::uint8_t { capacity, party_size, leadership, soul_points, memory_points };

    village_integration_icon() { depth = -900; }

    void on_room_start() override;
    void on_press(point at) override;
    void draw(canvas& screen) const override;

    // Its middle in the room, on the page that is on view.
    point place_of(cell which) const;

private:
    void choose(cell which);
    void draw_pet_cells(canvas& screen) const;
};

// What counts against the item box: every stack and every piece of equipment once, in both halves together.
int current_item_num(const game& game);
int current_item_egg_num(const game& game);

// The party's COST cap, by the highest stage cleared of each element.
int leadership_cap(std::span<const int> map_open);

// What OK does when a cell has asked: the first for the box that is on view, the second for the party.
void expand_storage(game& game);
void expand_party(game& game);

} // namespace dornwick
