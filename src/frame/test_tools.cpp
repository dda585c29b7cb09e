/*
 * Creates the test portal and the dark strip unless they exist, so a second call adds no
 * duplicates, and turns on the developers' line of the time counter.
 */
#include "frame/test_tools.h"

#include "activities/hunting/portal_tst.h"
#include "core/game.h"
#include "engine/canvas.h"
#include "frame/top_bar/meat_counter.h"

namespace dornwick {

void debug::on_create() {
    game().ports.device.show_performance();
}

void debug::draw(canvas& screen) const {
    screen.fill({0, 0, screen_size.x, 10}, black, 0.8);
}

void open_test_tools(game& game) {
    game.create_unless_exists<portal_tst>();
    game.create_unless_exists<debug>();
    for (auto& counter : game.all<time>()) counter.fps_lock = true;
}

} // namespace dornwick
