// The service on the network: cpp-httplib accepts clients and speaks HTTP over rationed connections.
#pragma once

#include "server/certificate.h"
#include "server/service.h"

#include <httplib.h>

namespace server {

class connection;

class listener final : private httplib::Server {
public:
    listener(service& answers, tls_context identity);

    // Port 0 is any free one. Tells which it got, or throws.
    int bind(const std::string& address, int port);
    // Serves until it is stopped and every request that had arrived whole is answered. False if accepting failed.
    bool run() { return listen_after_bind(); }
    // For another thread, at any time after bind().
    void stop();

private:
    bool process_and_close_socket(socket_t socket) override;
    // Tells whether the connection is good for another request.
    bool serve_one(connection& client);
    void respond(const httplib::Request& asked, httplib::Response& answer);

    service& answers_;
    tls_context identity_;
    descriptor stopping_;
};

} // namespace server
