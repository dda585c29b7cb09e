/*
 * Puts a language into use and then reads the button's frame back from the game state, so the
 * picture follows what use_language() left there.
 */
#include "frame/title/language_setting.h"

#include "core/game.h"
#include "persistence/load.h"
#include "text/language.h"

namespace dornwick {

void language_setting::on_create() {
    select(stored_language(game()));
}

void language_setting::on_tap() {
    game().play(sound::click);
    select(korean);
    game().save_at_once(game().state.language);
}

void language_setting::select(int language) {
    use_language(game(), language);
    image_index = game().state.language;
}

} // namespace dornwick
