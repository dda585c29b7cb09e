/*
 * Damages text for the readers under test, either by breaking its form or by putting absurd
 * numbers into a form left whole. mangled picks one kind of damage and finds its spot through
 * place_in, while rubbish supplies material that has nothing to do with the text. Nothing is kept
 * between calls: each choice comes from the caller's random_source, which moves on with every
 * draw.
 */
#include "player/abuse/mangle.h"

namespace dornwick {

namespace {

// Kept as text rather than as numbers, so that 9223372036854775808, one past the largest signed
// 64-bit value, reaches the reader unrounded.
constexpr auto absurd_numbers = std::to_array<std::string_view>({"0",
                                                                 "1",
                                                                 "-1",
                                                                 "-4",
                                                                 "0.5",
                                                                 "0.99",
                                                                 "1e-300",
                                                                 "7",
                                                                 "16",
                                                                 "100",
                                                                 "131",
                                                                 "999999999",
                                                                 "-999999999",
                                                                 "2147483648",
                                                                 "999999999999999",
                                                                 "9223372036854775808",
                                                                 "1e308",
                                                                 "-1e308",
                                                                 "nan",
                                                                 "inf",
                                                                 ""});

// The last entry gives its length, since a view made from the bare literal would end before the
// null byte. The entry with \xf0\x9f is the start of a four-byte UTF-8 character, cut short.
constexpr auto odd_texts = std::to_array<std::string_view>(
    {"", " ", "#", "{}%s%n", "a@1/", "\"q\"", "\r\n[dornwick]\r\ngold=-1", "한글 이름", "\xff\xc3", "\xf0\x9f", "..//",
     "<html><h1>502 Bad Gateway</h1></html>", std::string_view{"a\0b", 3}});

// The upper bound is the length, not the last index: insert, substr and find_first_of all accept
// it, and an empty text needs no case of its own.
std::size_t place_in(const std::string& text, random_source& random) {
    return static_cast<std::size_t>(random.between(whole{0}, whole{std::ssize(text)}));
}

// A neighbour of the old number is often another item, species or mode that exists.
void replace_number(std::string& text, random_source& random) {
    constexpr std::string_view digits = "0123456789";
    // The search runs forward only, so a place behind the last digit leaves the text as it was.
    const auto within = text.find_first_of(digits, place_in(text, random));
    if (within == std::string::npos) return;
    // The place may fall inside a number, so its start is looked for backwards. In "gold=150;"
    // place 6 hits the 5, from becomes 5 and length 3. For a number that opens the text, npos + 1
    // wraps to 0.
    const auto from = text.find_last_not_of(digits, within) + 1;
    const auto length = std::min(text.find_first_not_of(digits, within), text.size()) - from;
    // Signs and points aren't digits, so "0.5" counts as two numbers, and a minus stays in front
    // of whatever replaces its number.
    const double old = parse_real(std::string_view{text}.substr(from, length)).value_or(0);
    text.replace(from, length,
                 random.chance(60) ? std::string{random.one_of(absurd_numbers)}
                                   : to_text(old + random.between(-9, 30)));
}

} // namespace

std::string mangled(std::string text, random_source& random) {
    switch (random.between(0, 9)) {
    case 0: return text.substr(0, place_in(text, random));
    case 1: return text.insert(place_in(text, random), rubbish(random));
    default:
        // A later round may hit a number that an earlier one has just written.
        for (int left = random.between(1, 4); left > 0; --left) replace_number(text, random);
        return text;
    }
}

std::string rubbish(random_source& random) {
    if (random.chance(60)) return std::string{random.one_of(odd_texts)};
    std::string noise(static_cast<std::size_t>(random.one_of({1, 5, 14, 2000})), ' ');
    for (char& each : noise) each = static_cast<char>(random.between(0, 255));
    return noise;
}

} // namespace dornwick
