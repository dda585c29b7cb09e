// What a client may ask of the server. Everything that comes off the wire is judged here, by pure functions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace server {

// The only request whose body is read.
constexpr std::string_view upload_path = "/data/data_upload.php";
// Ten times the largest category that a game takes out of the village, room for some 700 pets, and little enough that
// the connections served at once hold all their bodies in well under 256 MiB. docs/server.md has the reckoning.
constexpr std::size_t largest_body = 128 << 10;

enum class status {
    ok = 200,
    bad_request = 400,
    not_found = 404,
    method_not_allowed = 405,
    too_large = 413,
    failed = 500,
};

// A cloud copy is this many texts, numbered from 0.
constexpr int categories = 9;

// One of the nine parts of a player's cloud copy.
struct category_key {
    std::int64_t code_id = 0;
    int number = 0;
};

struct refusal {
    status reason;
};
struct tell_time {};
struct read_published {
    std::string path; // below the operator's folder, and always one of the listed files
};
struct read_board {};
struct write_board {
    std::string text;
};
struct read_category {
    category_key key;
};
struct write_category {
    category_key key;
    std::string text;
};
using request =
    std::variant<refusal, tell_time, read_published, read_board, write_board, read_category, write_category>;
// The requests that change what is stored.
using upload = std::variant<write_board, write_category>;

// The target is the path and the query as they were sent.
request understand(std::string_view method, std::string_view target, std::string_view body);

// Up to twenty records of the form .score.nickname.code_id/
bool is_board(std::string_view text);

} // namespace server
