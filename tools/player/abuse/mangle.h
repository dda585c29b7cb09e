// Spoils a text the way that shakes its readers most: mostly by leaving its form whole and its numbers absurd.
#pragma once

#include "core/prelude.h"
#include "engine/chance.h"

#include <string>

namespace dornwick {

std::string mangled(std::string text, random_source& random);

// Something that nobody should type or send.
std::string rubbish(random_source& random);

} // namespace dornwick
