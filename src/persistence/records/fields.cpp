/*
 * Holds the conversions for values that don't fit in one plain number or string: rows of options,
 * joined positions, lists of texts and bonuses. The writer flattens the first three into one text
 * under one key; the reader finds the field by its key, splits the text at the same separator and
 * puts back the parts that make sense. All reading goes through text(), which gives a stored
 * number as text too.
 */
#include "persistence/records/fields.h"

#include "engine/rows.h"
#include "engine/strings.h"

#include <charconv>
#include <cmath>

namespace dornwick {

namespace {

// Held within what neither a stat nor a position can overflow with; 0 for what is no number.
int small_number(std::string_view text) {
    return static_cast<int>(to_whole(std::clamp(parse_real(text).value_or(0), -1e6, 1e6)));
}

std::string to_hex(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string hex;
    for (const char each : bytes) {
        // A char may be negative, which would make a negative index. As unsigned, the byte 236
        // gives 14 and 12, written "EC".
        const auto byte = static_cast<unsigned char>(each);
        hex += {digits[byte / 16], digits[byte % 16]};
    }
    return hex;
}

std::optional<std::string> from_hex(std::string_view hex) {
    std::string bytes;
    for (; hex.size() >= 2; hex.remove_prefix(2)) {
        unsigned char byte = 0;
        // Both characters must be used up: "4G" stops after one and fails the whole text. An odd
        // character left at the end fails it too.
        if (std::from_chars(hex.data(), hex.data() + 2, byte, 16).ptr != hex.data() + 2) return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return hex.empty() ? std::optional{bytes} : std::nullopt;
}

} // namespace

void field_writer::operator()(std::string_view key, const option_rows& rows) {
    std::string text;
    // A row of kind 3 and value 10 becomes "3,10,".
    for (const auto& [kind, value] : rows) text += std::to_string(kind) + "," + std::to_string(value) + ",";
    add(key, std::move(text));
}

void field_reader::operator()(std::string_view key, option_rows& rows) const {
    const auto stored = text(key).value_or("");
    const auto numbers = split(stored, ',');
    // Stops at the last whole pair, so a kind without its value is ignored, as are pairs beyond
    // the size of rows.
    for (std::size_t i = 0; i < rows.size() && 2 * i + 1 < numbers.size(); ++i) {
        const option_row row{small_number(numbers[2 * i]), small_number(numbers[2 * i + 1])};
        // A row with a kind outside 1 to option_kinds keeps what it had.
        if (row.kind > 0 && row.kind <= option_kinds) rows[i] = row;
    }
}

void field_writer::operator()(std::string_view key, joined_point place) {
    // Floored, so the only full stop is the separator: 12.7 and 340.2 become "12.340".
    add(key, to_exact_text(std::floor(place.at.x)) + "." + to_exact_text(std::floor(place.at.y)));
}

void field_reader::operator()(std::string_view key, joined_point& place) const {
    const auto stored = text(key).value_or("");
    const auto numbers = split(stored, '.');
    place.at.x = small_number(numbers.front());
    if (numbers.size() > 1) place.at.y = small_number(numbers[1]);
}

// Each text in hexadecimal and followed by a comma: whatever it holds, that passes through the cloud copy unharmed.
void field_writer::operator()(std::string_view key, const std::vector<std::string>& list) {
    std::string text;
    for (const auto& each : list) text += to_hex(each) + ",";
    add(key, std::move(text));
}

void field_reader::operator()(std::string_view key, std::vector<std::string>& list) const {
    const auto stored = text(key).value_or("");
    auto pieces = split(stored, ',');
    // Drops what follows the final comma. It relies on split giving at least one piece even for an
    // empty text.
    pieces.pop_back();
    for (const auto piece : pieces) {
        // A damaged piece is skipped, and the others still load.
        if (auto bytes = from_hex(piece)) list.push_back(std::move(*bytes));
    }
}

void field_reader::operator()(std::string_view key, bonus& value) const {
    if (const auto found = number(key)) value = bonus::from_real(*found);
}

std::optional<double> field_reader::number(std::string_view key) const {
    const auto stored = text(key);
    return stored ? parse_real(*stored) : std::nullopt;
}

std::optional<std::string> field_reader::text(std::string_view key) const {
    const auto* found = find_row(fields_, &saved_field::key, key);
    if (!found) return std::nullopt;
    const auto* real = std::get_if<double>(&found->value);
    return real ? to_exact_text(*real) : std::get<std::string>(found->value);
}

} // namespace dornwick
