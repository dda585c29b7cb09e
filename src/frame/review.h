// The request for a review in the store, made once, of a player who has come back on a few days.
#pragma once

#include "core/prelude.h"

namespace dornwick {

void ask_for_review_once(game& game);
// What OK does when that has asked.
void open_store_for_review(game& game);

} // namespace dornwick
