// The shared board of the best party DPS: a run of ".score.nickname.code_id/" that every game merges itself into.
#pragma once

#include "core/prelude.h"

#include <span>
#include <vector>

namespace dornwick {

struct ranking_record {
    whole score = 0;
    std::string nickname;
    whole code_id = 0;

    friend bool operator==(const ranking_record&, const ranking_record&) = default;
};
using ranking_board = std::vector<ranking_record>;

// 3 to 12 Latin letters and digits, not all of them digits.
bool is_nickname(std::string_view text);

// Skips malformed records. Nothing for a text that is no board at all, such as an error page.
std::optional<ranking_board> read_board(std::string_view answer);
std::string board_text(std::span<const ranking_record> rows);

// Enters a player's record unless the board holds one of theirs that is as good, and tells whether it did.
// Either way the board ends up sorted, with the earlier of two equal scores first.
bool merge_record(ranking_board& board, const ranking_record& own);

} // namespace dornwick
