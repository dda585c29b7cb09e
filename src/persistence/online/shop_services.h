// What the online services add to the pages of the shop.
#pragma once

#include "persistence/online/code_id_icon.h"
#include "persistence/online/npc2.h"

namespace dornwick {

// Pages are counted from 0.
inline void dress_shop_page(game& game, int page) {
    game.create<code_id_icon>({255, 28});
    if (page == 0) game.create<npc2>({72, 124});
}

} // namespace dornwick
