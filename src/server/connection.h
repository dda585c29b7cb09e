// One client's TLS connection, rationed in bytes and in time.
// The library's own stream takes a header of any length at any pace, and goes on waiting when the server stops.
#pragma once

#include "server/system.h"

#include <httplib.h>
#include <openssl/ssl.h>

#include <chrono>
#include <string>

namespace server {

class connection final : public httplib::Stream {
public:
    static constexpr std::chrono::seconds idle_time{5};

    // Takes over the socket. Every wait ends once `stopping` is readable.
    connection(int socket, SSL_CTX& context, const descriptor& stopping);

    // False when the client has left or stays silent.
    bool await_request();
    // After so many more bytes the input seems to end.
    void allow(std::size_t bytes) { allowance_ = bytes; }
    // Whether all that was allowed has been read.
    bool used_up() const { return allowance_ == 0; }
    // What is read from now on is kept until it is taken: the head of a request, as it came.
    void keep_what_is_read() {
        kept_.clear();
        keeping_ = true;
    }
    std::string take_what_was_read() {
        keeping_ = false;
        return std::move(kept_);
    }
    // What was written goes out in one piece.
    bool flush();
    // Lets a client that is still sending read the last answer, which closing at once would discard.
    void see_off();

    ssize_t read(char* bytes, std::size_t size) override;
    ssize_t write(const char* bytes, std::size_t size) override;
    bool is_readable() const override { return !broken_; }
    bool is_writable() const override { return !broken_; }
    socket_t socket() const override { return socket_.get(); }
    // Nothing here depends on who is asking.
    void get_remote_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}
    void get_local_ip_and_port(std::string& /*ip*/, int& /*port*/) const override {}

private:
    using clock = std::chrono::steady_clock;

    bool wait_for(short event) const;
    // Repeats a call of OpenSSL for as long as it asks for that. Its count of bytes, or -1.
    int persist(const auto& call);

    descriptor socket_;
    const descriptor& stopping_;
    owned<SSL, SSL_free> tls_;
    clock::time_point deadline_;
    std::size_t allowance_ = 0;
    std::string unsent_;
    std::string kept_;
    bool keeping_ = false;
    bool broken_ = false;
};

} // namespace server
