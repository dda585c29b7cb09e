// What the driver tells of a game, as JSON.
#pragma once

#include "core/prelude.h"

#include <nlohmann/json.hpp>

namespace dornwick {

using json = nlohmann::ordered_json;

json report_state(const game& played);
// The instances of a type or a family, in creation order.
json report_instances(const game& played, std::string_view type);

} // namespace dornwick
