/*
 * Draws one descriptive line, which show_info() replaces along with the screen it belongs to.
 */
#include "core/item_info.h"

#include "core/fonts.h"
#include "core/game.h"

namespace dornwick {

void item_info::draw(canvas& screen) const {
    // Scrolling to another screen hides the line without clearing it.
    if (game().view.x != item_type) return;
    screen.text(game().view + point{7, 139}, screen.text_auto_Line_down(text, 520, 540), prose());
}

void show_info(game& game, double on_page, std::string text) {
    if (auto* line = game.first<item_info>()) {
        line->item_type = on_page;
        line->text = std::move(text);
    }
}

} // namespace dornwick
