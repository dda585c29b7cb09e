/*
 * Turns one line of text into a deed or a question put to a game, and the outcome into one line of
 * JSON. A line is split at its first blank: questions are answered straight from the game, and
 * deeds go to the puppet or the hidden screen, after which the frame number is the answer. The
 * readers of arguments throw on what they can't use. That ends up as an answer with an "error"
 * key, so a bad line doesn't end the session.
 */
#include "drive/driver.h"

#include "core/game.h"
#include "engine/strings.h"

#include <limits>

namespace dornwick {

namespace {

void expect(bool understood, const std::string& wanted) {
    if (!understood) throw std::invalid_argument{"expected " + wanted};
}

// What stands before the first blank, and what stands after it.
std::pair<std::string_view, std::string_view> first_word(std::string_view text) {
    // Only the first blank is dropped, so "answer  hi" leaves " hi" with its own blank. Without a
    // blank the whole text is the first word and the rest is empty.
    const auto blank = text.find(' ');
    return {text.substr(0, blank), blank == std::string_view::npos ? "" : text.substr(blank + 1)};
}

int read_count(std::string_view text) {
    // Unreadable text becomes -1 and fails the same check as a negative count. The range must be
    // tested before the cast, which is undefined for a double that an int can't hold.
    const double count = parse_real(text).value_or(-1);
    expect(count >= 0 && count <= std::numeric_limits<int>::max() && count == rounded(count), "a number of frames");
    return static_cast<int>(count);
}

point read_point(std::string_view text) {
    const auto [first, second] = first_word(trimmed(text));
    const auto x = parse_real(first);
    const auto y = parse_real(second);
    expect(x && y, "X and Y");
    return {*x, *y};
}

key read_key(std::string_view name) {
    // The place in this list is the value of the key: "control" gives 8 and "back" gives 9. The
    // order must therefore follow the key type.
    constexpr auto names = std::to_array<std::string_view>({"0", "1", "2", "3", "4", "5", "6", "7", "control", "back"});
    const auto* found = std::ranges::find(names, name);
    expect(found != names.end(), "back, control, or 0 to 7");
    return static_cast<key>(found - names.begin());
}

std::string_view read_name(std::string_view text) {
    expect(!trimmed(text).empty(), "a name");
    return trimmed(text);
}

} // namespace

driver::driver(game& played) : game_(played), finger_(played) {}

std::string driver::answer(std::string_view line) {
    // Lines that end in CR LF keep their CR after getline, and it would otherwise stick to the
    // last word.
    if (line.ends_with('\r')) line.remove_suffix(1);
    const auto [command, rest] = first_word(line);
    json result;
    try {
        result = obey(command, rest);
    } catch (const std::exception& failure) {
        result = {{"error", std::string{command} + ": " + failure.what()}};
    }
    // This stands outside the try, and the error text repeats the command as it was typed. Bytes
    // that aren't UTF-8 are therefore replaced, since a strict dump would throw on them.
    return result.dump(-1, ' ', false, json::error_handler_t::replace);
}

json driver::obey(std::string_view command, std::string_view rest) {
    // Checked before anything is done, so "release 5" is an error and leaves the finger as it was.
    if (command == "state" || command == "release") expect(trimmed(rest).empty(), "nothing after it");
    if (command == "state") return report_state(game_);
    if (command == "list") return report_instances(game_, read_name(rest));
    act(command, rest);
    return {{"frame", game_.frame()}};
}

void driver::act(std::string_view command, std::string_view rest) {
    if (command == "step") return finger_.step(read_count(rest));
    if (command == "press") return finger_.press(read_point(rest));
    if (command == "move") return finger_.move(read_point(rest));
    if (command == "release") return finger_.release();
    if (command == "tap") return finger_.tap(read_point(rest));
    if (command == "double") return finger_.double_tap(read_point(rest));
    if (command == "key") return finger_.press_key(read_key(trimmed(rest)));
    // The text goes on untrimmed, because blanks may belong to the answer.
    if (command == "answer") return answer_prompt(rest);
    if (command == "shot") return shoot(read_name(rest));
    throw std::invalid_argument{"no such command"};
}

void driver::answer_prompt(std::string_view typed) {
    expect(game_.prompt().has_value(), "an open prompt");
    finger_.answer(std::string{typed});
}

void driver::shoot(std::string_view file) {
    if (!screen_) screen_.emplace();
    game_.draw(screen_->surface());
    screen_->save_png(file);
}

} // namespace dornwick
