// Drops: the way in which every item and currency reaches the player.
#pragma once

#include "core/actor.h"
#include "core/ids.h"

namespace dornwick {

// A picture that jumps, falls, bobs and fades. What it shows is the player's from its first frame on.
class drop_item final : public actor {
public:
    explicit drop_item(grant goods)
        : num(goods.id), item_num(kind_of(goods.id) == item_kind::equipment ? 1 : goods.count) {
        depth = -840;
    }

    const item_id num;
    const whole item_num;
};

drop_item& create_pos_item(game& game, grant goods, point at);
// Just above the source.
drop_item& create_item(actor& source, grant goods);
// With a chance that the drop rate in force multiplies.
void percent_create_item(actor& source, grant goods, double percentage);

} // namespace dornwick
