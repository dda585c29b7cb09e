// The pictures that only the running game can take.
#pragma once

#include "core/prelude.h"

namespace dornwick {

class photographer;
struct tables;

void shoot_screens(const tables& data, photographer& camera);
// Every attack kind as it lands.
void shoot_attacks(const tables& data, photographer& camera);
// Every creature and costume at the telling moments of its four motions.
void shoot_poses(photographer& camera);

} // namespace dornwick
