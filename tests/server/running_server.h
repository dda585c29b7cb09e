// The real dornwick-server as a child process: on loopback, on a free port, in a folder of its own.
#pragma once

#include "host/curl_http.h"
#include "support/scratch_folder.h"

#include <sys/types.h>

#include <filesystem>

namespace server {

class running_server {
public:
    running_server();
    running_server(const running_server&) = delete;
    running_server& operator=(const running_server&) = delete;
    ~running_server();

    // In the same folder, on another port. Throws if it doesn't come up.
    void start(std::vector<std::string> options = {});
    // Its exit status, or minus the signal that killed it.
    int stop(int signal);
    void send(int signal) const;

    const std::filesystem::path& home() const { return home_.path; }
    int port() const { return port_; }
    host::server_settings settings() const;

    // As the operator would, with an editor that ends the line.
    void publish(const std::string& path, const std::string& text) const;

    engine::http_answer get(std::string_view path) const;
    engine::http_answer post(std::string_view path, std::string body = {}) const;

private:
    host::scratch_folder home_;
    pid_t process_ = 0;
    int port_ = 0;
};

} // namespace server
