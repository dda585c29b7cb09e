// The base of every object of the game: an instance that knows its game.
#pragma once

#include "core/prelude.h"
#include "engine/instance.h"

namespace dornwick {

class actor : public instance {
public:
    // Defined in core/game.h. Not for constructors: the game is there from on_create() on.
    inline dornwick::game& game();
    inline const dornwick::game& game() const;
};

} // namespace dornwick
