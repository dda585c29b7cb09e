// Small tools for UTF-8 text.
#pragma once

#include <string_view>
#include <vector>

namespace engine {

// A text with k separators has k + 1 pieces, empty ones included.
std::vector<std::string_view> split(std::string_view text, char separator);

// The lines of a file without their LF or CRLF, and without a leading byte order mark.
std::vector<std::string_view> lines_of(std::string_view text);

// Without the blanks and tabs around it.
std::string_view trimmed(std::string_view text);

constexpr bool contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

struct character {
    char32_t code;
    std::string_view bytes;
};

// Takes the first character off a text that is not empty. A byte that is no UTF-8 counts as U+FFFD.
character take_character(std::string_view& text);

} // namespace engine
