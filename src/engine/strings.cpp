/*
 * Cuts and decodes UTF-8 text without copying it: every piece is a view into the caller's text,
 * which must outlive the results. Lines are built on split(), and take_character() shortens the
 * caller's view as it reads.
 */
#include "engine/strings.h"

#include <bit>

namespace engine {

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What is left after the last separator, so even an empty text gives one piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> lines_of(std::string_view text) {
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
    auto lines = split(text, '\n');
    for (auto& line : lines) {
        if (line.ends_with('\r')) line.remove_suffix(1);
    }
    return lines;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

character take_character(std::string_view& text) {
    const auto take = [&text](char32_t code, std::size_t length) {
        const character taken{code, text.substr(0, length)};
        text.remove_prefix(length);
        return taken;
    };
    constexpr char32_t replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length. Bytes C3 A9: two ones, so code starts as 3, then 3 <<
    // 6 | 0x29 gives U+00E9.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return take(lead, 1);
    if (length == 1 || length > 4 || length > text.size()) return take(replacement, 1);

    char32_t code = lead & (0x7FU >> length);
    for (const char byte : text.substr(1, length - 1)) {
        // Only the lead byte is used up here, so that reading resumes at the byte that broke the
        // sequence.
        if ((byte & 0xC0) != 0x80) return take(replacement, 1);
        code = code << 6U | (byte & 0x3F);
    }
    return take(code, length);
}

} // namespace engine
