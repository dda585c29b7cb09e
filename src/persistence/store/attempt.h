// Play goes on after a failure of the disk.
#pragma once

#include "core/game.h"

namespace dornwick {

// Tells whether the work succeeded, and warns if it didn't:  attempt(game, "save the game", [&] { ... })
bool attempt(const game& game, std::string_view purpose, const auto& work) {
    try {
        work();
        return true;
    } catch (const disk_error& error) {
        game.ports.device.warn("could not " + std::string{purpose} + ": " + error.what());
        return false;
    }
}

} // namespace dornwick
