// The game in a window, from its launch to its end.
#pragma once

#include "core/prelude.h"
#include "host/options.h"

#include <functional>

namespace host {

// `stage` may change the game before its first frame is run.
void play(const options& chosen, bool fullscreen, const std::function<void(dornwick::game&)>& stage = {});

} // namespace host
