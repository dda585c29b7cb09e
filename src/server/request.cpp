/*
 * Turns the method, target and body of a request into one variant for the service to act on, or
 * into a refusal that carries the status. The path, up to the first question mark, picks the case;
 * the query matters only to a board upload and the body only to a category upload. Parsing is a
 * chain of take functions, each moving the front of the same view past what it matched, so they
 * must be called in the order of the text. A failed chain may leave the view partly consumed, and
 * its callers then give up on it.
 */
#include "server/request.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace server {

namespace {

constexpr int board_records = 20;
constexpr std::int64_t highest_score = 999'999'999'999'999;
constexpr std::size_t shortest_nickname = 3;
constexpr std::size_t longest_nickname = 12;

// The operator's files: a stem, a number below the count where there is one, and ".txt".
struct file_series {
    std::string_view stem;
    int count = 0;
};
constexpr auto published_series = std::to_array<file_series>({
    {"/version/version_up"},
    {"/blacklist/blacklist"},
    {"/coupon/code_id", 11},
    {"/coupon/coupon", 11},
    {"/coupon/item", 11},
    {"/load_key/load_open_key", 3},
});

constexpr bool is_digit(char each) {
    return each >= '0' && each <= '9';
}

constexpr bool is_letter_or_digit(char each) {
    return is_digit(each) || (each >= 'a' && each <= 'z') || (each >= 'A' && each <= 'Z');
}

// Each of these takes what it names off the front of the text, if it is there.
bool take(std::string_view& text, std::string_view word) {
    if (!text.starts_with(word)) return false;
    text.remove_prefix(word.size());
    return true;
}

std::string_view take_while(std::string_view& text, bool (*belongs)(char)) {
    // Takes the longest run, which may be empty; the callers judge its length.
    const std::string_view run{text.begin(), std::ranges::find_if_not(text, belongs)};
    text.remove_prefix(run.size());
    return run;
}

// Without leading zeros, so that nothing has two names.
std::optional<std::int64_t> take_number(std::string_view& text, std::int64_t lowest, std::int64_t highest) {
    const auto digits = take_while(text, is_digit);
    std::int64_t number = 0;
    // No digits at all and a number too large for 64 bits both end here.
    if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc{}) return std::nullopt;
    // "0" passes, "07" doesn't.
    if ((digits.size() > 1 && digits.front() == '0') || number < lowest || number > highest) return std::nullopt;
    return number;
}

std::optional<std::int64_t> take_code_id(std::string_view& text) {
    // Exactly twelve digits, the first of them not 0.
    return take_number(text, 100'000'000'000, 999'999'999'999);
}

std::optional<category_key> take_key(std::string_view& text, std::string_view between) {
    const auto code_id = take_code_id(text);
    if (!code_id || !take(text, between)) return std::nullopt;
    // The digit run is taken whole, so "12" is refused as out of range, not read as 1 with a 2
    // left over.
    const auto number = take_number(text, 0, categories - 1);
    if (!number) return std::nullopt;
    return category_key{*code_id, static_cast<int>(*number)};
}

bool take_nickname(std::string_view& text) {
    const auto name = take_while(text, is_letter_or_digit);
    // The run is taken whole here too, so a name of thirteen letters fails instead of being cut to
    // twelve.
    return name.size() >= shortest_nickname && name.size() <= longest_nickname && !std::ranges::all_of(name, is_digit);
}

bool take_record(std::string_view& text) {
    // For example, ".500.Abc.123456789012/" is score 500, nickname Abc and code id 123456789012.
    // The dots can't be mistaken, as no field may hold one.
    return take(text, ".") && take_number(text, 0, highest_score) && take(text, ".") && take_nickname(text) &&
           take(text, ".") && take_code_id(text) && take(text, "/");
}

// The game escapes nothing, and each of its records ends in a slash. Other clients escape the slashes too.
std::string form_value(std::string_view sent) {
    // One bare slash marks the whole text as unescaped, so a '%' or '+' in it stays as it is.
    if (sent.find('/') != std::string_view::npos) return std::string{sent};
    std::string value;
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const char* hex = sent.data() + i + 1;
        unsigned char byte = 0;
        // Both characters must be hex digits: "%2F" becomes a slash, while "%2" at the end or
        // "%zz" is kept literally.
        if (sent[i] == '%' && i + 2 < sent.size() && std::from_chars(hex, hex + 2, byte, 16).ptr == hex + 2) {
            value += static_cast<char>(byte);
            i += 2;
        } else {
            value += sent[i] == '+' ? ' ' : sent[i];
        }
    }
    return value;
}

bool is_published(std::string_view path) {
    return std::ranges::any_of(published_series, [&](const file_series& series) {
        // A fresh copy for each series, because a failed match may have eaten part of it. With a
        // count of 11, "/coupon/item10.txt" matches, but "/coupon/item11.txt" and
        // "/coupon/item01.txt" don't.
        auto rest = path;
        return take(rest, series.stem) && (series.count == 0 || take_number(rest, 0, series.count - 1)) &&
               rest == ".txt";
    });
}

std::optional<category_key> category_at(std::string_view path) {
    if (!take(path, "/data/")) return std::nullopt;
    const auto key = take_key(path, "/info");
    // "/data/123456789012/info3.txt" gives that code id and number 3. Anything after ".txt" rules
    // the path out.
    return path == ".txt" ? key : std::nullopt;
}

request board_upload(std::string_view query) {
    if (!take(query, "?name=")) return refusal{status::bad_request};
    auto text = form_value(query);
    // Checked after decoding, so what is judged is exactly what gets stored.
    if (!is_board(text)) return refusal{status::bad_request};
    return write_board{std::move(text)};
}

// No category's text begins with a digit, so its number ends where the digits do.
request category_upload(std::string_view body) {
    if (body.size() > largest_body) return refusal{status::too_large};
    // The key is matched in the body as sent; only what follows it is decoded.
    const auto key = take(body, "id_code=") ? take_key(body, "info") : std::nullopt;
    if (!key) return refusal{status::bad_request};
    return write_category{*key, form_value(body)};
}

} // namespace

bool is_board(std::string_view text) {
    for (int records = 0; !text.empty(); ++records) {
        // Text left after the twentieth record fails, while an empty text passes as a board
        // without records.
        if (records == board_records || !take_record(text)) return false;
    }
    return true;
}

request understand(std::string_view method, std::string_view target, std::string_view body) {
    const auto path = target.substr(0, target.find('?'));
    // The request is already built when the method is compared, so a wrong method gives 405 even
    // if the query or body is bad too.
    const auto by = [&](std::string_view allowed, request asked) -> request {
        if (method != allowed) return refusal{status::method_not_allowed};
        return asked;
    };
    if (path == "/time/time_internet.php") return by("GET", tell_time{});
    if (path == "/ranking_system/name.txt") return by("GET", read_board{});
    if (path == "/ranking_system/ranking_dps_list.php") return by("GET", board_upload(target.substr(path.size())));
    if (path == upload_path) return by("POST", category_upload(body));
    if (const auto key = category_at(path)) return by("POST", read_category{*key});
    // The leading slash is dropped because joining a folder with an absolute path would yield that
    // path alone.
    if (is_published(path)) return by("GET", read_published{std::string{path.substr(1)}});
    return refusal{status::not_found};
}

} // namespace server
