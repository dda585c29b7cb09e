/*
 * Counts quick taps and, when a run is long enough, sets a flag on each web_save_system, which has
 * the download to do. The icon's frame records that this has happened, so one icon asks once.
 */
#include "persistence/online/code_id_icon.h"

#include "core/fonts.h"
#include "core/game.h"
#include "persistence/online/web_save_system.h"

namespace dornwick {

namespace {

constexpr int taps_to_download = 21;
constexpr int longest_pause = 60;
constexpr int used_frame = 1;

} // namespace

code_id_icon::code_id_icon() {
    sprite = spr::code_id_icon;
}

void code_id_icon::on_tap() {
    load_open_ = run_.running() ? load_open_ + 1 : 1;
    run_.set(longest_pause);
    if (load_open_ < taps_to_download || image_index == used_frame) return;
    // The count is kept, so once nothing is in the way, one more quick tap is enough.
    if (game().popup_open() || !game().can_ask_text()) return;
    image_index = used_frame;
    for (auto& cloud : game().all<web_save_system>()) cloud.download_requested = true;
}

void code_id_icon::draw(canvas& screen) const {
    draw_self(screen);
    screen.text({x + 4, y}, std::to_string(game().state.code_id), label(font_maker_ext_kov_clock_boss, black));
}

} // namespace dornwick
