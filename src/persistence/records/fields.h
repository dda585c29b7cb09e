// How typed values become saved fields and come back. A list of fields is a function that calls
// `field(key, value)` for each; given a writer it saves, and given a reader it loads.
#pragma once

#include "core/records.h"
#include "persistence/contents.h"

#include <algorithm>

namespace dornwick {

// The range that a loaded number is held within.
struct limits {
    double low = -0x1p53;
    double high = 0x1p53;
};
constexpr limits not_negative{.low = 0};

// A position in one field: floor(x), a full stop, floor(y).
struct joined_point {
    point at;
};

// What files hold as one number.
template <class T>
concept numeric = std::is_arithmetic_v<T> || std::is_enum_v<T>;

class field_writer {
public:
    template <numeric T>
    void operator()(std::string_view key, const T& value, limits /*on_load*/ = {}) {
        add(key, static_cast<double>(value));
    }
    template <numeric T>
    void operator()(std::string_view key, const std::optional<T>& value) {
        add(key, value ? static_cast<double>(*value) : none_in_files);
    }
    void operator()(std::string_view key, const std::string& value) { add(key, value); }
    void operator()(std::string_view key, bonus value) { add(key, value.real()); }
    void operator()(std::string_view key, const option_rows& rows);
    void operator()(std::string_view key, joined_point place);
    void operator()(std::string_view key, const std::vector<std::string>& list);

    saved_fields fields;

private:
    void add(std::string_view key, auto value) { fields.push_back({std::string{key}, std::move(value)}); }
};

// Trusts nothing. A value stays as it is where its field is missing or makes no sense.
class field_reader {
public:
    explicit field_reader(const saved_fields& fields) : fields_(fields) {}

    std::optional<double> number(std::string_view key) const;
    std::optional<std::string> text(std::string_view key) const;

    template <numeric T>
    void operator()(std::string_view key, T& value, limits range = {}) const {
        if (const auto found = number(key)) value = narrowed<T>(std::clamp(*found, range.low, range.high));
    }
    template <numeric T>
    void operator()(std::string_view key, std::optional<T>& value) const {
        if (const auto found = number(key)) value = *found < 0 ? std::nullopt : std::optional{narrowed<T>(*found)};
    }
    void operator()(std::string_view key, std::string& value) const { value = text(key).value_or(value); }
    void operator()(std::string_view key, bonus& value) const;
    void operator()(std::string_view key, option_rows& rows) const;
    void operator()(std::string_view key, joined_point& place) const;
    void operator()(std::string_view key, std::vector<std::string>& list) const;

private:
    template <numeric T>
    static T narrowed(double value) {
        constexpr double most = sizeof(T) == sizeof(whole) ? limits{}.high : 1e9; // with room left to count on
        value = std::clamp(value, -most, most);
        if constexpr (std::is_floating_point_v<T>) return value;
        return static_cast<T>(to_whole(value));
    }

    const saved_fields& fields_;
};

void place_fields(auto& field, point& at) {
    constexpr limits near_the_rooms{-10000, 10000};
    field("x", at.x, near_the_rooms);
    field("y", at.y, near_the_rooms);
}

} // namespace dornwick
