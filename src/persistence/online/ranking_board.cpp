/*
 * Converts the ranking between its text and its records, and enters a player's score. Parsing
 * skips damaged records but tells an empty board from an answer that makes no sense, because the
 * caller uploads on the strength of it. Merging leaves the board sorted from the highest score
 * down.
 */
#include "persistence/online/ranking_board.h"

#include "engine/strings.h"
#include "persistence/online/wire.h"

namespace dornwick {

namespace {

constexpr whole lowest_code_id = 100'000'000'000;
constexpr std::size_t code_id_digits = 12;

std::optional<ranking_record> read_record(std::string_view text) {
    // ".1500.Anna.100000000001" splits into an empty field, the score, the nickname and the id.
    // The leading dot accounts for the empty one.
    const auto fields = split(text, '.');
    if (fields.size() != 4 || !fields[0].empty()) return std::nullopt;
    const auto score = read_whole(fields[1]);
    const whole code_id = read_whole(fields[3]).value_or(0);
    if (!score || !is_nickname(fields[2]) || fields[3].size() != code_id_digits || code_id < lowest_code_id) {
        return std::nullopt;
    }
    return ranking_record{*score, std::string{fields[2]}, code_id};
}

} // namespace

bool is_nickname(std::string_view text) {
    return text.size() >= 3 && text.size() <= 12 && std::ranges::any_of(text, is_letter) &&
           std::ranges::all_of(text, [](char c) { return is_letter(c) || is_digit(c); });
}

std::optional<ranking_board> read_board(std::string_view answer) {
    // A nickname can't contain this character, but a web page sent in place of the board would.
    if (contains(answer, "<")) return std::nullopt;
    auto pieces = split(answer, '/');
    // After a complete text this piece is empty; after one cut short it is a partial record.
    pieces.pop_back(); // it lacks its slash
    ranking_board board;
    for (const auto piece : pieces) {
        if (auto record = read_record(piece)) board.push_back(std::move(*record));
    }
    // Text without one usable record is a failure, while an empty answer is a valid board with no
    // rows.
    if (board.empty() && !answer.empty()) return std::nullopt;
    return board;
}

std::string board_text(std::span<const ranking_record> rows) {
    std::string text;
    for (const auto& [score, nickname, code_id] : rows) {
        text += "." + std::to_string(score) + "." + nickname + "." + std::to_string(code_id) + "/";
    }
    return text;
}

bool merge_record(ranking_board& board, const ranking_record& own) {
    const auto old = std::ranges::find(board, own.code_id, &ranking_record::code_id);
    // An equal score doesn't enter, so the old record stays, with its old nickname.
    const bool enters = old == board.end() || old->score < own.score;
    if (enters) {
        if (old != board.end()) board.erase(old);
        board.push_back(own);
    }
    // The sort is stable and a new record was added at the end, so on a tie it ranks below those
    // who had the score before.
    std::ranges::stable_sort(board, std::ranges::greater{}, &ranking_record::score);
    return enters;
}

} // namespace dornwick
