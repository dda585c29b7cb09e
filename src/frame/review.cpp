/*
 * Asks for a store review once the player's attendance is high enough, and opens the store page on
 * OK.
 */
#include "frame/review.h"

#include "core/game.h"

namespace dornwick {

void ask_for_review_once(game& game) {
    constexpr int least_attendance = 4;
    if (game.state.attendance_count < least_attendance || game.state.review) return;
    game.m_s(message::review, game.texts.topic("review"));
    // Set on asking, whatever the answer.
    game.state.review = true;
}

void open_store_for_review(game& game) {
    game.play(sound::reset);
    game.open_page(game.settings.store_page);
}

} // namespace dornwick
