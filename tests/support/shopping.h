// For the tests of the shops: a way into their zones, and a record of what they hand out.
#pragma once

#include "activities/zones/zone_dresser.h"
#include "core/scroll_strip.h"
#include "items/drop_item.h"
#include "support/stage.h"

#include <map>

namespace dornwick {

class shop_stage : public village_stage {
public:
    using village_stage::village_stage;

    shop_stage& visit(zone shop) {
        enter(room_id::waiting_shop);
        enter_zone(game(), shop);
        wait_for_fade();
        return *this;
    }

    // For the kinds that share a class.
    actor& named(std::string_view type) {
        auto* found = game().all<actor>().find([&](const actor& each) { return each.type_name() == type; });
        if (!found) throw std::logic_error{"there is no " + std::string{type}};
        return *found;
    }

    // Taps a card where the strip shows it, counted from 1, and waits for the box.
    stage& tap_card(int place) { return tap({card_strip.window.left + 30 * place - 15, 30}).step(); }

    // Counts by id of what has dropped since this was last asked.
    std::map<int, whole> sweep_drops() {
        std::map<int, whole> counts;
        for (const auto& drop : game().all<drop_item>()) counts[static_cast<int>(drop.num)] += drop.item_num;
        game().destroy_all<drop_item>();
        return counts;
    }
};

} // namespace dornwick
