// Any text as the answer to every request. What a reader accepts is put to use.
#include "fuzz/harness.h"
#include "fuzz/target.h"
#include "persistence/online/blacklist.h"
#include "persistence/online/cloud_copy.h"
#include "persistence/online/coupons.h"
#include "persistence/online/game_clock.h"
#include "persistence/online/ranking_board.h"
#include "persistence/online/web_system.h"
#include "persistence/records/variables.h"
#include "persistence/store/save_set.h"
#include "player/abuse/audit.h"

using namespace dornwick;

namespace {

constexpr whole own_id = 123456789012;

void use_as_time(std::string_view answer) {
    const auto date = read_server_time(answer);
    // The date is split into its parts and put together again. A different date is a fault, and so
    // are parts that make no date at all.
    if (date && make_date(parts_of(*date)) != date) throw fault{"a date doesn't survive the calendar"};
}

void use_as_coupon(std::string_view answer) {
    const auto goods = read_coupon_goods(answer, shipped_tables());
    // The visitor works for whichever kind of goods was read. A count of zero is a fault as well
    // as a negative one.
    if (goods && std::visit([](auto each) { return each.count <= 0; }, *goods)) throw fault{"a coupon takes away"};
}

void use_as_board(std::string_view answer) {
    auto board = read_board(answer);
    if (!board) return;
    // The record goes in before the board is written, so the round trip covers a board that the
    // game has changed. If the written text can't be read at all, that too counts as unequal.
    merge_record(*board, {500, "Mina", own_id});
    if (read_board(board_text(*board)) != board) throw fault{"a board doesn't read back as it was written"};
}

void use_as_cloud_copy(std::string_view answer, category which) {
    const auto records = read_category(answer, which);
    if (!records || records->empty()) return;
    // Starts from an otherwise empty save, adds the one category and commits it as files, so that
    // the game meets the records by the way of an ordinary continued save.
    save_contents restored{save_var({}), {}};
    add_category(restored, which, *records);
    memory_disk files;
    guarded_folder{files, ""}.commit(files_of(restored));
    // The length of the answer is the seed, so the same input plays out the same way again.
    continue_and_play(shipped_tables(), std::move(files), answer.size());
}

} // namespace

void fuzz(std::string_view input) {
    check_version(input);
    is_banned(input, own_id);
    use_as_time(input);
    use_as_coupon(input);
    use_as_board(input);
    // The text doesn't tell its category, so it is tried as each in turn.
    for (const category which : all_categories) use_as_cloud_copy(input, which);
}
