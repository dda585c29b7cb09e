#include "persistence/online/blacklist.h"

#include "core/game.h"
#include "engine/canvas.h"
#include "engine/strings.h"

namespace dornwick {

bool is_banned(std::string_view list, whole code_id) {
    return contains(list, std::to_string(code_id) + ".");
}

blacklist::blacklist() {
    depth = -931; // just above the top bar and the home icon, and below dialogs and fades
    next_try_.set(1);
}

void blacklist::ask_when_online() {
    if (!game().ports.http.connected()) return next_try_.set(frames_per_second);
    list_request_ = game().ports.http.get("blacklist/blacklist.txt");
}

void blacklist::on_http(const http_answer& answer) {
    if (answer.id == list_request_ && answer.ok()) view_lock = is_banned(answer.body, game().state.code_id);
}

void blacklist::draw(canvas& screen) const {
    if (view_lock) screen.fill({0, 0, 2000, 2000}, black);
}

} // namespace dornwick
