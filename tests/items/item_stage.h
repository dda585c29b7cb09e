// A village that stands on its item page, and short ways to stock it.
#pragma once

#include "items/get_item.h"
#include "items/item_room_change.h"
#include "support/stage.h"

namespace dornwick {

class item_stage : public village_stage {
public:
    explicit item_stage(std::uint64_t seed = 1, const tables& data = shipped_tables()) : village_stage(seed, data) {
        turn_to(page::items);
    }

    item_stage& turn_to(double page) {
        game().view.x = page;
        step();
        return *this;
    }
    item_stage& switch_half() {
        tap(the<item_room_change>());
        return *this;
    }

    // Lays it on the screen in view, clear of what was given before.
    get_item& give(const item_record& record, whole count = 1) {
        return game().create<get_item>(game().view + point{20.0 + 24 * (given_++ % 6), 60}, record, count);
    }
    get_item& give(item_id id, whole count = 1) { return give(item_record{id}, count); }
    item_stage& use(item_id id) {
        double_tap(*find_item(game(), id));
        return *this;
    }
    whole held(item_id id) {
        whole total = 0;
        for (const auto& each : game().all<get_item>()) total += each.num == id ? each.item_num : 0;
        return total;
    }

    // Whether the game was saved since this was last asked.
    bool saved() { return disk.files.erase("kov_var.ini") > 0; }

private:
    int given_ = 0;
};

constexpr item_id sword = item::equipment(1);

constexpr item_record sword_of(grade quality, int item_lv = 0, int level = 1) {
    return {.num = sword, .item_lv = item_lv, .ab_bonus = bonus::of(quality, level - 1)};
}

} // namespace dornwick
