// What players upload, in SQLite: the cloud copies and the ranking board. A write is on disk when it returns.
#pragma once

#include "server/request.h"
#include "server/system.h"

#include <sqlite3.h>

#include <mutex>
#include <span>

namespace server {

// Any thread may call it. Failures are thrown.
class uploads {
public:
    explicit uploads(const std::filesystem::path& file);

    // The category of the last copy that came whole.
    std::optional<std::string> category(category_key key);
    // Empty until somebody has written it.
    std::string board();

    // In order and in one transaction: all of them, or none and it throws.
    void store(std::span<const upload> batch);

private:
    using statement = owned<sqlite3_stmt, sqlite3_finalize>;

    void check(int result) const;
    statement prepare(const char* sql) const;
    // The first column of the first row, if there is one.
    std::optional<std::string> run(const statement& prepared, const auto&... values);
    // The same, for a caller that has the turn.
    std::optional<std::string> run_in_turn(const statement& prepared, const auto&... values);
    // Within a transaction.
    void write_in_turn(const write_category& given);
    void write_in_turn(const write_board& given);

    std::mutex turn_;
    owned<sqlite3, sqlite3_close> database_;
    statement read_category_, read_board_, write_board_;
    statement forget_stale_, write_arriving_, count_arriving_, publish_copy_, forget_arriving_;
    statement begin_, commit_, roll_back_;
};

} // namespace server
