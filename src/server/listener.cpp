#include "server/listener.h"

#include "server/connection.h"

#include <sys/eventfd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <optional>

namespace server {

namespace {

// A connection holds a thread for as long as it is open, and a game opens up to four. Further ones wait their turn.
constexpr std::size_t threads = 256;
// Twice what the upload of a full board takes. It must stay small: the library matches a Range header recursively,
// at some 700 bytes of stack for each of its own, and a thread may have as little as 2 MiB.
constexpr std::size_t largest_head = 2048;

// The library's own choice would let a second server share the port unnoticed.
void reuse_address(socket_t socket) {
    const int on = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

bool is_blank(char each) {
    return each == ' ' || each == '\t';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

bool same_name(std::string_view one, std::string_view other) {
    const auto lower = [](char each) { return static_cast<char>(std::tolower(static_cast<unsigned char>(each))); };
    return std::ranges::equal(one, other, {}, lower, lower);
}

// Takes the text up to the separator, and the separator, off the front.
std::string_view take_part(std::string_view& text, char separator) {
    const auto part = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(part.size() + 1, text.size()));
    return part;
}

// The fields that tell where a body ends, and those that a proxy might take for one of them.
bool frames_a_body(std::string_view name) {
    return std::ranges::any_of(name, is_blank) || same_name(name, "Content-Length") ||
           same_name(name, "Transfer-Encoding");
}

// A byte that no head may hold: a control byte, or a CR that ends no line, where another reader might end one.
bool holds_stray_byte(std::string_view head) {
    for (std::size_t at = 0; at < head.size(); ++at) {
        const auto each = static_cast<unsigned char>(head[at]);
        const bool ends_a_line = each == '\n' || (each == '\r' && head.substr(at + 1).starts_with('\n'));
        if ((each < ' ' && each != '\t' && !ends_a_line) || each == 0x7f) return true;
    }
    return false;
}

// The library drops a field whose value is empty or that has no colon, and decodes %-escapes in every value, so that
// "Content-Length:", "Content-Length: %31%30" or a length folded onto the next line would pass for none or another.
// This puts the fields that tell where the body ends back as they came. A line ends in LF, after a CR or not. A head
// with a stray byte could be split otherwise by whatever stands before the server, so its framing is unclear.
void restore_framing(httplib::Request& asked, std::string_view head) {
    std::erase_if(asked.headers, [](const auto& field) { return frames_a_body(field.first); });
    if (holds_stray_byte(head)) asked.headers.emplace("Transfer-Encoding", "");
    take_part(head, '\n'); // the request line
    while (!head.empty()) {
        auto line = take_part(head, '\n');
        if (line.ends_with('\r')) line.remove_suffix(1);
        const auto colon = line.find(':');
        const auto name = line.substr(0, colon);
        if (!line.empty() && frames_a_body(name)) {
            asked.headers.emplace(name, colon == std::string_view::npos ? "" : trimmed(line.substr(colon + 1)));
        }
    }
}

// Its options are words in any case, between commas and blanks.
bool asks_to_close(const httplib::Request& asked) {
    const auto [first, end] = asked.headers.equal_range("Connection");
    return std::any_of(first, end, [](const auto& field) {
        for (std::string_view options = field.second; !options.empty();) {
            if (same_name(trimmed(take_part(options, ',')), "close")) return true;
        }
        return false;
    });
}

// One Content-Length of digits, and nothing that a proxy might take for another. The library would guess where such
// a body ends, and takes chunks that break off for the whole.
bool has_clear_length(const httplib::Request& asked) {
    const auto padded = [](const auto& header) { return header.first.find_first_of(" \t") != std::string::npos; };
    const auto& digits = asked.get_header_value("Content-Length");
    return !asked.has_header("Transfer-Encoding") && asked.get_header_value_count("Content-Length") == 1 &&
           !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos &&
           std::ranges::none_of(asked.headers, padded);
}

bool is_upload(const httplib::Request& asked) {
    return asked.method == "POST" && asked.path == upload_path;
}

// The length of a body that is read whole before the answer: an upload's that isn't too long, or none. The library
// reads no other, and only skips what it can of a long one.
std::optional<std::size_t> length_read_whole(const httplib::Request& asked) {
    if (!has_clear_length(asked)) return std::nullopt;
    const auto& digits = asked.get_header_value("Content-Length");
    std::size_t length = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), length).ec != std::errc{}) return std::nullopt;
    if (length > 0 && (!is_upload(asked) || length > largest_body)) return std::nullopt;
    return length;
}

// Leaves the library nothing to do but read the body as it comes. It would refuse a form above 8 KiB, unpack a
// body without limit, repeat an answer for every range, and read a POST without a length until the client left.
void make_plain(httplib::Request& asked) {
    for (const char* name : {"Content-Type", "Content-Encoding", "Accept-Encoding"}) asked.headers.erase(name);
    asked.ranges.clear();
    if (!asked.has_header("Content-Length")) asked.set_header("Content-Length", "0");
}

} // namespace

listener::listener(service& answers, tls_context identity)
    : answers_(answers), identity_(std::move(identity)), stopping_(::eventfd(0, 0), "the stop signal") {
    new_task_queue = [] { return new httplib::ThreadPool{threads}; };
    set_socket_options(reuse_address);
    set_tcp_nodelay(true);
    set_keep_alive_timeout(connection::idle_time.count());
    set_keep_alive_max_count(std::numeric_limits<int>::max());
    set_payload_max_length(largest_body);
    set_default_headers({{"Cache-Control", "no-store"}, {"X-Content-Type-Options", "nosniff"}});

    // The library reads a body only on the way to a route.
    Post(std::string{upload_path},
         [this](const httplib::Request& asked, httplib::Response& answer) { respond(asked, answer); });
    set_pre_routing_handler([this](const httplib::Request& asked, httplib::Response& answer) {
        if (!has_clear_length(asked)) {
            answer.status = static_cast<int>(status::bad_request);
            return HandlerResponse::Handled;
        }
        if (is_upload(asked)) return HandlerResponse::Unhandled;
        respond(asked, answer);
        return HandlerResponse::Handled;
    });
}

int listener::bind(const std::string& address, int port) {
    errno = EADDRNOTAVAIL; // a name that can't be looked up sets none
    const int bound = port == 0 ? bind_to_any_port(address) : bind_to_port(address, port) ? port : -1;
    // The library's backlog of five would make a burst of clients try again a second later.
    if (bound < 0 || ::listen(svr_sock_, SOMAXCONN) != 0) {
        throw std::system_error{errno, std::generic_category(),
                                "can't listen on " + address + ", port " + std::to_string(port)};
    }
    return bound;
}

// The library's own stop() is lost when it comes before run() has begun. The socket is shut, not closed, because
// run() may be about to use its number.
void listener::stop() {
    ::eventfd_write(stopping_.get(), 1);
    ::shutdown(svr_sock_.exchange(INVALID_SOCKET), SHUT_RDWR);
}

bool listener::process_and_close_socket(socket_t socket) {
    connection client{socket, *identity_, stopping_};
    while (svr_sock_ != INVALID_SOCKET && client.await_request() && serve_one(client)) {
    }
    client.see_off();
    return true;
}

bool listener::serve_one(connection& client) {
    bool closing = true; // until a head has been read whole, nothing tells where the next request begins
    bool client_closes = false;
    client.allow(largest_head);
    client.keep_what_is_read();
    process_request(client, false, client_closes, [&](httplib::Request& asked) {
        restore_framing(asked, client.take_what_was_read());
        make_plain(asked);
        const auto body = length_read_whole(asked);
        // Not a byte past the body, so that the next request begins where it ends.
        client.allow(body.value_or(largest_head + largest_body));
        // What is left of a body that is refused or not read must never be read as the next request.
        closing = !body || asks_to_close(asked);
        if (!closing) return;
        asked.headers.erase("Connection");
        asked.set_header("Connection", "close");
    });
    // Only where the whole body has been read does the next request begin.
    return client.flush() && !closing && client.used_up() && !client_closes;
}

void listener::respond(const httplib::Request& asked, httplib::Response& answer) {
    reply given{status::failed};
    try {
        given = answers_.answer(understand(asked.method, asked.target, asked.body));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "dornwick-server: %s\n", failure.what());
    }
    answer.status = static_cast<int>(given.outcome);
    answer.set_content(given.text, "text/plain; charset=utf-8");
}

} // namespace server
