/*
 * Handles rooms, popups and questions for the whole game. A room change has two halves:
 * room_goto() notes the target and requests the change, and set_up_room() later makes it current.
 * Whether a fade or popup is on is told by the instances that exist, not by a flag.
 */
#include "core/game.h"

#include "core/controller.h"
#include "core/fade.h"
#include "core/message_box.h"
#include "core/popup.h"

namespace dornwick {

game::game(const engine::ports& outside, const dornwick::tables& data, dornwick::settings chosen,
           const dornwick::seams& above, std::uint64_t seed)
    : world(outside, seed), tables(data), settings(std::move(chosen)), seams(above) {
    // next_room_ still has its default here, so this sets up the title room.
    change_room();
}

void game::set_up_room() {
    // Set before the seam is called, so that room() already names the new room there.
    room_ = next_room_;
    switch (room_) {
    case room_id::start: resize_room(screen_size * 2, screen_size * 2); break;
    case room_id::village: resize_room({4 * screen_size.x, 2 * screen_size.y}, screen_size); break;
    default: resize_room(screen_size, screen_size);
    }
    seams.set_up_room(*this);
}

void game::room_goto(room_id target) {
    next_room_ = target;
    request_room_change();
}

void game::room_goto_fade(room_id target) {
    create_unless_exists<room_fade>({}, target);
}

bool game::fading() const {
    return exists<room_fade>();
}

bool game::popup_open() const {
    return exists<parent_ui>();
}

void game::close_popups() {
    system().ui_close = false;
    destroy_all<parent_ui>();
    // Created after the sweep, which would otherwise take it along, as it counts as a popup
    // itself.
    create<ui_overlap_lock>();
}

void game::m_s(message id, dialog words) {
    // While a box is open the texts are still replaced, but imf keeps the id it was opened with.
    asked = std::move(words);
    if (exists<text_box_background>()) return;
    imf = id;
    create<text_box_background>();
}

bool game::can_ask_text() const {
    return !system().msg;
}

request_id game::ask_text(std::string question) {
    // The stored id makes can_ask_text() refuse further prompts until the controller's on_prompt()
    // clears it.
    return system().msg.emplace(open_prompt(std::move(question)));
}

void game::open_page(const std::string& address) {
    if (!address.empty()) ports.device.open_browser(address);
}

} // namespace dornwick
