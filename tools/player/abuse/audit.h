// What must hold of a game whatever is done to it. Each check throws `fault` when it doesn't.
#pragma once

#include "core/prelude.h"

#include <stdexcept>

namespace dornwick {

class fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// No purse is below zero, and every number is finite.
void audit_numbers(const game& game);

// Draws a frame on a surface that shows nothing, but insists on all that a real one is promised.
void audit_drawing(const game& game);

// Right after a full save onto a memory_disk: a second game that continues from it has the same belongings.
void audit_save(const game& game);

} // namespace dornwick
