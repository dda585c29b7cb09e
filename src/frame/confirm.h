// What the message box's OK does: one table from message to action. The actions live with their features.
#pragma once

#include "core/message.h"
#include "core/prelude.h"

namespace dornwick {

void confirm(game& game, message id);

} // namespace dornwick
