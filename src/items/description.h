// What the info line says about an item.
#pragma once

#include "core/records.h"

#include <string>

namespace dornwick {

struct item_row;

std::string description_of(const item_record& record, const item_row& row);

} // namespace dornwick
