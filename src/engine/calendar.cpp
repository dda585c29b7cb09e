/*
 * Does date arithmetic by turning a day count into whole seconds from day zero, working on those
 * with chrono, and dividing back into days. moment_of is the one way in and date_of the one way
 * out, so a fraction of a second never survives a step.
 */
#include "engine/calendar.h"

#include <algorithm>
#include <chrono>

namespace engine {

namespace {

using namespace std::chrono;

constexpr sys_days day_zero = 1899y / December / 30;
constexpr double seconds_per_day = 86400;

// Clamping comes before the multiplication, so the seconds stay far inside the range of a whole
// number. 1.5 gives 129600 seconds, which is noon on 31 December 1899.
sys_seconds moment_of(double date) {
    constexpr double last_day = 2958465; // the end of the year 9999
    return day_zero + seconds{to_whole(std::clamp(date, -last_day, last_day) * seconds_per_day)};
}

double date_of(sys_seconds moment) {
    return static_cast<double>((moment - day_zero).count()) / seconds_per_day;
}

} // namespace

std::optional<double> make_date(const date_parts& parts) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!within(parts.year, 1900, 9999) || !within(parts.month, 1, 12) || !within(parts.day, 1, 31) ||
        !within(parts.hour, 0, 23) || !within(parts.minute, 0, 59) || !within(parts.second, 0, 59)) {
        return std::nullopt;
    }
    const auto calendar_day = year{parts.year} / parts.month / parts.day;
    // The ranges above let 30 February through; this checks the day against its month and year.
    if (!calendar_day.ok()) return std::nullopt;
    return date_of(sys_days{calendar_day} + hours{parts.hour} + minutes{parts.minute} + seconds{parts.second});
}

date_parts parts_of(double date) {
    const auto moment = moment_of(date);
    const year_month_day calendar_day{floor<days>(moment)};
    // floor rounds towards the past even before day zero, so the time is never negative: -0.25 is
    // 18:00 on 29 December 1899.
    const hh_mm_ss time{moment - floor<days>(moment)};
    return {int{calendar_day.year()},
            static_cast<int>(unsigned{calendar_day.month()}),
            static_cast<int>(unsigned{calendar_day.day()}),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

double add_seconds(double date, whole count) {
    return date_of(moment_of(date) + seconds{count});
}

double add_days(double date, int count) {
    return date_of(moment_of(date) + days{count});
}

whole seconds_between(double from, double to) {
    return (moment_of(to) - moment_of(from)).count();
}

bool earlier_day(double date, double than) {
    return floor<days>(moment_of(date)) < floor<days>(moment_of(than));
}

} // namespace engine
