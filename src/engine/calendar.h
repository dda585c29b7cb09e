// Date-times as real numbers of days, the form in which save files hold them. Day 0 is 30 December 1899.
#pragma once

#include "engine/numbers.h"

#include <optional>

namespace engine {

struct date_parts {
    int year = 0;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const date_parts&, const date_parts&) = default;
};

// Nothing when the parts name no moment, such as 30 February or hour 24.
std::optional<double> make_date(const date_parts& parts);
date_parts parts_of(double date);

// Lands exactly on a second, so that a clock may tick for months without drifting.
double add_seconds(double date, whole count);
double add_days(double date, int count);
// Negative when `to` comes first.
whole seconds_between(double from, double to);
// Compares calendar days; the time of day plays no part.
bool earlier_day(double date, double than);

} // namespace engine
