#include "server/uploads.h"

#include <stdexcept>

namespace server {

namespace {

// FULL syncs the log at every commit, so that not even a power cut takes back an acknowledged upload.
// The timeout is for the operator's own sqlite3 shell. A game sends the categories of one copy within a second, at
// most once a day; they wait in `arriving` until all have come, so that an upload cut off halfway leaves the last
// whole copy in place.
constexpr auto set_up = R"(
    PRAGMA busy_timeout = 5000;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    CREATE TABLE IF NOT EXISTS categories (
        code_id INTEGER NOT NULL,
        number INTEGER NOT NULL,
        text BLOB NOT NULL,
        uploaded TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,
        PRIMARY KEY (code_id, number));
    CREATE TABLE IF NOT EXISTS arriving (
        code_id INTEGER NOT NULL,
        number INTEGER NOT NULL,
        text BLOB NOT NULL,
        arrived REAL NOT NULL DEFAULT (julianday('now')),
        PRIMARY KEY (code_id, number));
    CREATE TABLE IF NOT EXISTS board (
        id INTEGER PRIMARY KEY CHECK (id = 1),
        text BLOB NOT NULL);
)";

int bind(sqlite3_stmt* prepared, int place, std::int64_t number) {
    return sqlite3_bind_int64(prepared, place, number);
}

int bind(sqlite3_stmt* prepared, int place, std::string_view text) {
    // A null pointer would be bound as NULL.
    return sqlite3_bind_blob64(prepared, place, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC);
}

std::string first_column(sqlite3_stmt* row) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, 0));
    return {bytes, bytes + sqlite3_column_bytes(row, 0)};
}

} // namespace

uploads::uploads(const std::filesystem::path& file) {
    // SQLite makes the journals as open as the database, which an older start left open to every user.
    for (const auto* ending : {"", "-journal", "-wal", "-shm"}) keep_private(file.string() + ending);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    database_.reset(opened);
    check(result);
    check(sqlite3_exec(opened, set_up, nullptr, nullptr, nullptr));
    read_category_ = prepare("SELECT text FROM categories WHERE code_id = ? AND number = ?");
    // What came more than ten minutes before belongs to an upload that was cut off.
    forget_stale_ = prepare("DELETE FROM arriving WHERE code_id = ? AND arrived < julianday('now') - 10.0 / 1440");
    write_arriving_ = prepare("REPLACE INTO arriving (code_id, number, text) VALUES (?, ?, ?)");
    count_arriving_ = prepare("SELECT COUNT(*) FROM arriving WHERE code_id = ?");
    publish_copy_ = prepare("REPLACE INTO categories (code_id, number, text) "
                            "SELECT code_id, number, text FROM arriving WHERE code_id = ?");
    forget_arriving_ = prepare("DELETE FROM arriving WHERE code_id = ?");
    begin_ = prepare("BEGIN IMMEDIATE");
    commit_ = prepare("COMMIT");
    roll_back_ = prepare("ROLLBACK");
    read_board_ = prepare("SELECT text FROM board");
    write_board_ = prepare("REPLACE INTO board (id, text) VALUES (1, ?)");
}

void uploads::check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    throw std::runtime_error{std::string{"the database of uploads: "} + sqlite3_errmsg(database_.get())};
}

uploads::statement uploads::prepare(const char* sql) const {
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(database_.get(), sql, -1, &prepared, nullptr));
    return statement{prepared};
}

std::optional<std::string> uploads::run(const statement& prepared, const auto&... values) {
    const std::scoped_lock mine{turn_};
    return run_in_turn(prepared, values...);
}

std::optional<std::string> uploads::run_in_turn(const statement& prepared, const auto&... values) {
    const owned<sqlite3_stmt, sqlite3_reset> running{prepared.get()};
    [[maybe_unused]] int place = 0;
    (check(bind(running.get(), ++place, values)), ...);
    const int result = sqlite3_step(running.get());
    check(result);
    if (result != SQLITE_ROW) return std::nullopt;
    return first_column(running.get());
}

std::optional<std::string> uploads::category(category_key key) {
    return run(read_category_, key.code_id, key.number);
}

std::string uploads::board() {
    return run(read_board_).value_or("");
}

void uploads::store(std::span<const upload> batch) {
    const std::scoped_lock mine{turn_};
    run_in_turn(begin_);
    try {
        for (const auto& each : batch) std::visit([this](const auto& given) { write_in_turn(given); }, each);
        run_in_turn(commit_);
    } catch (...) {
        // A failed ROLLBACK means that SQLite has rolled back already.
        sqlite3_step(owned<sqlite3_stmt, sqlite3_reset>{roll_back_.get()}.get());
        throw;
    }
}

void uploads::write_in_turn(const write_category& given) {
    const auto [code_id, number] = given.key;
    run_in_turn(forget_stale_, code_id);
    run_in_turn(write_arriving_, code_id, number, given.text);
    // SQLite hands the count over as text.
    if (run_in_turn(count_arriving_, code_id) == std::to_string(categories)) {
        run_in_turn(publish_copy_, code_id);
        run_in_turn(forget_arriving_, code_id);
    }
}

void uploads::write_in_turn(const write_board& given) {
    run_in_turn(write_board_, given.text);
}

} // namespace server
