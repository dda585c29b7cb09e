#include "server/listener.h"

#include "server/connection.h"

#include <sys/eventfd.h>

#include <algorithm>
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

// One Content-Length of digits, and nothing that a proxy might take for another. The library would guess where such
// a body ends, and takes chunks that break off for the whole.
bool has_clear_length(const httplib::Request& asked) {
    const auto padded = [](const auto& header) { return header.first.find_first_of(" \t") != std::string::npos; };
    return !asked.has_header("Transfer-Encoding") && asked.get_header_value_count("Content-Length") == 1 &&
           asked.get_header_value("Content-Length").find_first_not_of("0123456789") == std::string::npos &&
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
    std::optional<std::size_t> body;
    bool client_closes = false;
    client.allow(largest_head);
    process_request(client, false, client_closes, [&](httplib::Request& asked) {
        make_plain(asked);
        body = length_read_whole(asked);
        // Not a byte past the body, so that the next request begins where it ends.
        client.allow(body.value_or(largest_head + largest_body));
        if (body) return;
        // What is left of a body that is refused or not read must never be read as the next request.
        asked.headers.erase("Connection");
        asked.set_header("Connection", "close");
    });
    // Only where the whole body has been read does the next request begin.
    return client.flush() && body && client.used_up() && !client_closes;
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
