#include "frame/confirm.h"

#include "core/game.h"

namespace dornwick {

void confirm(game& game, message id) {
    switch (id) {
    // The frame
    case message::notice:
        return game.play(sound::click);

        // Pets

        // Costumes and souls

        // Items

        // Shops

        // Hunting

        // The village

        // Online

    default: return;
    }
}

} // namespace dornwick
