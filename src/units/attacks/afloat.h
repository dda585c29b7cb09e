// Where the numbers and pictures that float up in a fight are born, so that none prints into another.
#pragma once

#include "core/prelude.h"

namespace dornwick {

// How far from where it is born something afloat goes. Nowhere when nothing is near; or else to the nearest place, a
// few tens of pixels off at most and no farther out of the view, that leaves clear what is still plain to see of those
// born afloat in the last frames (but for other level-up pictures, which a newer one hides). In a crowd too thick for
// that, it goes where it covers least of them. All of them rise alike, so one that starts clear stays clear.
point spread_afloat(game& game, const rect& home, bool level_up);

} // namespace dornwick
