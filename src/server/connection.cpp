/*
 * Runs one client's TLS session on a non-blocking socket, where each wait is a poll that a
 * deadline or the stop signal can end. Calls that move bytes through OpenSSL go by way of persist,
 * which sets broken_ at the first failure; from then on it tries nothing more. Written bytes only
 * gather in unsent_ until flush sends them, and a read flushes first. await_request sets the
 * deadline that the reads and writes after it share.
 */
#include "server/connection.h"

#include <fcntl.h>
#include <openssl/err.h>
#include <poll.h>

#include <algorithm>
#include <array>

namespace server {

namespace {

constexpr std::chrono::seconds request_time{20}; // from its first byte to the answer's last
constexpr std::chrono::seconds parting_time{2};

} // namespace

connection::connection(int socket, SSL_CTX& context, const descriptor& stopping)
    : socket_(socket, "a connection"), stopping_(stopping), tls_(SSL_new(&context)) {
    ERR_clear_error(); // this thread's last client may have left some
    broken_ = !tls_ || ::fcntl(socket, F_SETFL, O_NONBLOCK) != 0 || SSL_set_fd(tls_.get(), socket) != 1;
    if (!broken_) SSL_set_accept_state(tls_.get());
}

bool connection::wait_for(short event) const {
    // Rounded up, so that 0.3 ms left polls for 1 ms instead of counting as over.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - clock::now()).count();
    std::array<pollfd, 2> watched{{{socket(), event, 0}, {stopping_.get(), POLLIN, 0}}};
    return left > 0 && ::poll(watched.data(), watched.size(), static_cast<int>(left)) > 0 && watched[1].revents == 0;
}

int connection::persist(const auto& call) {
    while (!broken_) {
        const int count = call(tls_.get());
        if (count > 0) return count;
        switch (SSL_get_error(tls_.get(), count)) {
        // Either wait can come up in a read or a write, since the handshake runs inside both.
        case SSL_ERROR_WANT_READ: broken_ = !wait_for(POLLIN); break;
        case SSL_ERROR_WANT_WRITE: broken_ = !wait_for(POLLOUT); break;
        default: broken_ = true;
        }
    }
    return -1;
}

// The first look at the input shakes hands.
bool connection::await_request() {
    deadline_ = clock::now() + idle_time;
    char first = 0;
    // Peeking leaves the byte in place for the first read.
    const bool begun = persist([&](SSL* tls) { return SSL_peek(tls, &first, 1); }) > 0;
    deadline_ = clock::now() + request_time;
    return begun;
}

ssize_t connection::read(char* bytes, std::size_t size) {
    if (!flush()) return -1; // the client may be waiting for "100 Continue"
    const auto wanted = static_cast<int>(std::min(size, allowance_));
    if (wanted == 0) return 0;
    const int count = persist([&](SSL* tls) { return SSL_read(tls, bytes, wanted); });
    if (count > 0) allowance_ -= count;
    if (count > 0 && keeping_) kept_.append(bytes, count);
    return count;
}

ssize_t connection::write(const char* bytes, std::size_t size) {
    unsent_.append(bytes, size);
    return static_cast<ssize_t>(size);
}

bool connection::flush() {
    // SSL_write has no defined result for zero bytes.
    if (!unsent_.empty()) {
        // A repeated SSL_write must get the same bytes again, so unsent_ stays untouched until
        // persist returns.
        persist([&](SSL* tls) { return SSL_write(tls, unsent_.data(), static_cast<int>(unsent_.size())); });
        unsent_.clear();
    }
    return !broken_;
}

void connection::see_off() {
    if (broken_) return;
    SSL_shutdown(tls_.get());
    ::shutdown(socket(), SHUT_WR);
    // Set once for the whole loop, so a client that keeps sending can't prolong it.
    deadline_ = clock::now() + parting_time;
    std::array<char, 16'384> ignored{};
    while (wait_for(POLLIN) && ::recv(socket(), ignored.data(), ignored.size(), 0) > 0) {
    }
}

} // namespace server
