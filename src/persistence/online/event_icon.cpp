/*
 * Asks before anything is opened, and picks both the kind of message and its texts by whether the
 * device is connected. Offline the player gets a plain notice in place of the offer.
 */
#include "persistence/online/event_icon.h"

#include "core/game.h"

namespace dornwick {

event_icon::event_icon() {
    sprite = spr::event_icon;
    image_speed = 0.2;
    depth = -770;
}

void event_icon::on_tap() {
    if (game().popup_open()) return;
    const bool online = game().ports.http.connected();
    const std::string topic = online ? "event1" : "event2";
    const auto& texts = game().texts;
    game().play(sound::click);
    game().m_s(online ? message::board_events : message::notice,
               {texts.basics("event1_title"), texts.basics(topic + "_guide"), texts.basics(topic + "_ok"),
                texts.basics("event_no")});
}

} // namespace dornwick
