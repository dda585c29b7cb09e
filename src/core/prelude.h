// The game speaks the engine's language: its names, and those of the sprites and sounds, need no prefix here.
#pragma once

#include "assets/names.h"
#include "engine/geometry.h"
#include "engine/numbers.h"

namespace engine {
class alarm;
}

namespace dornwick {

using namespace engine;
using engine::alarm; // rather than the C library's

class game;

} // namespace dornwick
