/*
 * Binds the functions of the higher folders into one table and builds the game with it, so that
 * core code can call them without including their headers.
 */
#include "frame/launch.h"

#include "activities/village/crop.h"
#include "frame/confirm.h"
#include "frame/room_set_ups.h"
#include "frame/test_tools.h"
#include "persistence/online/shop_services.h"
#include "persistence/save.h"

namespace dornwick {

// constinit has the table filled before any code runs, whatever the order of other globals.
constinit const seams whole_game{
    .set_up_room = set_up_room,
    .confirm = confirm,
    .save_system = save_system,
    .save_at_once = save_at_once,
    .plant_crop = plant_crop,
    .dress_shop_page = dress_shop_page,
    .open_test_tools = open_test_tools,
};

std::unique_ptr<game> launch(const ports& outside, const tables& data, settings chosen, std::uint64_t seed) {
    return std::make_unique<game>(outside, data, std::move(chosen), whole_game, seed);
}

} // namespace dornwick
