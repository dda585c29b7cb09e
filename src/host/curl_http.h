// The http port on libcurl. It has no thread: transfers advance when it is polled or waited on.
#pragma once

#include "engine/ports.h"

#include <chrono>
#include <list>

namespace host {

struct server_settings {
    std::string address{};          // https://host[:port][/folder]; without one the game is offline
    std::string certificate_file{}; // trusted alone, in place of the system's authorities
    std::chrono::milliseconds time_limit{15'000};
    std::size_t size_limit = 8 << 20; // of an answer
    long connections = 4;             // further requests queue, and reuse them
};

class curl_http : public engine::http {
public:
    using clock = std::chrono::steady_clock;

    // Throws for an address that is not HTTPS.
    explicit curl_http(server_settings server);
    curl_http(const curl_http&) = delete;
    curl_http& operator=(const curl_http&) = delete;
    ~curl_http() override;

    bool connected() const override;
    engine::request_id get(std::string_view path) override;
    engine::request_id post(std::string_view path, std::string body) override;
    // Oldest request first.
    std::vector<engine::http_answer> poll() override;

    // Works on the requests in flight until all are answered or the time has come.
    void wait(clock::time_point until = clock::time_point::max());

private:
    struct transfer;

    transfer& prepare(std::string_view path);
    engine::request_id send(transfer& request);
    void advance();

    server_settings server_;
    bool on_this_machine_ = false;
    void* multi_ = nullptr;
    std::list<transfer> in_flight_;
    std::vector<engine::http_answer> answers_;
    std::uint32_t sent_ = 0;
};

} // namespace host
