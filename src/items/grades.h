// The grade that new equipment rolls.
#pragma once

#include "core/records.h"

namespace dornwick {

grade grade_for(double draw);
// As grade_for(), except that the boss line and the crafted legends are always legend.
grade first_grade(item_id num, double draw);

} // namespace dornwick
