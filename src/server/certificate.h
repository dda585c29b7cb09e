// Who the server claims to be: the operator's certificate, or one of its own making for this machine.
#pragma once

#include "server/system.h"

#include <openssl/ssl.h>

namespace server {

struct certificate_files {
    std::filesystem::path chain;
    std::filesystem::path key;
};

// The folder's cert.pem and key.pem, made for localhost unless both are there.
certificate_files own_certificate(const std::filesystem::path& folder);

using tls_context = owned<SSL_CTX, SSL_CTX_free>;

// Throws unless both files can be read and belong together.
tls_context load_certificate(const certificate_files& files);

} // namespace server
