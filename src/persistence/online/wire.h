// The characters and numbers of which the server's texts are made.
#pragma once

#include "core/prelude.h"

#include <algorithm>

namespace dornwick {

constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

constexpr bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// One to fifteen digits and nothing else: as many as a save file holds exactly.
constexpr std::optional<whole> read_whole(std::string_view digits) {
    if (digits.empty() || digits.size() > 15 || !std::ranges::all_of(digits, is_digit)) return std::nullopt;
    whole number = 0;
    for (const char digit : digits) number = 10 * number + (digit - '0');
    return number;
}

} // namespace dornwick
