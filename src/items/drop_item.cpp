#include "items/drop_item.h"

#include "core/controller.h"
#include "core/game.h"

namespace dornwick {

drop_item& create_pos_item(game& game, grant goods, point at) {
    return game.create<drop_item>(at, goods);
}

drop_item& create_item(actor& source, grant goods) {
    return create_pos_item(source.game(), goods, {source.x, source.y - 5});
}

void percent_create_item(actor& source, grant goods, double percentage) {
    auto& game = source.game();
    if (game.random.chance(percentage * game.system().total_drop_rate)) create_item(source, goods);
}

} // namespace dornwick
