/*
 * Provides the TLS identity of a server on this machine. own_certificate returns the paths of a
 * key and a self-signed certificate in a folder, making both unless both are there.
 * load_certificate then reads such a pair into a server context. Each OpenSSL step goes through
 * require, which turns a failure into a runtime_error, and the owned handles free what was made so
 * far.
 */
#include "server/certificate.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <array>
#include <cstring>
#include <ctime>
#include <stdexcept>

namespace server {

namespace {

using private_key = owned<EVP_PKEY, EVP_PKEY_free>;
using certificate = owned<X509, X509_free>;

// Nobody renews the certificate of a game's own server, and its player's clock may be anything.
constexpr auto valid_from = "19700101000000Z";
constexpr auto valid_until = "99991231235959Z";

struct extension {
    int id;
    const char* value;
};
// Values in OpenSSL's configuration syntax. Clients match the host against the alternative names,
// so each way to address this machine is listed; "IP:::1" is the prefix "IP:" and the IPv6 address
// ::1.
constexpr auto extensions = std::to_array<extension>({
    {NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1"},
    {NID_basic_constraints, "critical,CA:FALSE"},
    {NID_ext_key_usage, "serverAuth"},
});

void require(bool done, const std::string& task = "making a certificate") {
    if (done) return;
    // Takes the earliest error in the queue, which is nearest to the cause. System errors have no
    // reason string in OpenSSL and carry an errno instead, so a missing file reads as its path and
    // "No such file or directory". An empty queue gives "failed".
    const auto error = ERR_get_error();
    const char* reason =
        ERR_SYSTEM_ERROR(error) ? std::strerror(ERR_GET_REASON(error)) : ERR_reason_error_string(error);
    throw std::runtime_error{task + ": " + (reason ? reason : "failed")};
}

void name_localhost(X509* made) {
    const auto* host = reinterpret_cast<const unsigned char*>("localhost");
    // Points into the certificate: the entry is added in place, and the name must not be freed
    // here.
    X509_NAME* name = X509_get_subject_name(made);
    require(X509_NAME_add_entry_by_NID(name, NID_commonName, MBSTRING_ASC, host, -1, -1, 0));
    // Issuer and subject are the same, as a self-signed certificate needs.
    require(X509_set_issuer_name(made, name));
    for (const auto& [id, value] : extensions) {
        const owned<X509_EXTENSION, X509_EXTENSION_free> added{X509V3_EXT_conf_nid(nullptr, nullptr, id, value)};
        // X509_add_ext stores a copy, so the extension is freed on each turn.
        require(added && X509_add_ext(made, added.get(), -1));
    }
}

certificate self_signed(EVP_PKEY* key) {
    certificate made{X509_new()};
    require(made && X509_set_version(made.get(), X509_VERSION_3) && X509_set_pubkey(made.get(), key));
    // Seconds since 1970, so a certificate made anew later gets another serial number under the
    // same issuer name.
    require(ASN1_INTEGER_set_int64(X509_get_serialNumber(made.get()), std::time(nullptr)));
    require(ASN1_TIME_set_string_X509(X509_getm_notBefore(made.get()), valid_from));
    require(ASN1_TIME_set_string_X509(X509_getm_notAfter(made.get()), valid_until));
    name_localhost(made.get());
    // Must be last, because the signature covers all the fields set above. It returns the
    // signature's length, or 0 on failure.
    require(X509_sign(made.get(), key, EVP_sha256()) > 0);
    return made;
}

std::string pem_of(const auto& write) {
    const owned<BIO, BIO_free> memory{BIO_new(BIO_s_mem())};
    require(memory && write(memory.get()));
    char* text = nullptr;
    const long length = BIO_get_mem_data(memory.get(), &text);
    // The text belongs to the BIO, so it is copied before the BIO is freed.
    return {text, text + length};
}

} // namespace

certificate_files own_certificate(const std::filesystem::path& folder) {
    certificate_files files{folder / "cert.pem", folder / "key.pem"};
    if (exists(files.chain) && exists(files.key)) {
        for (const auto& file : {files.chain, files.key}) keep_private(file);
        return files;
    }

    const private_key key{EVP_EC_gen("P-256")};
    require(key != nullptr);
    // No cipher is given, so the key is stored unencrypted. Both texts are complete before the old
    // files are touched, and a failure in OpenSSL leaves those as they were.
    const auto key_text = pem_of(
        [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    const auto chain_text = pem_of([&](BIO* out) { return PEM_write_bio_X509(out, self_signed(key.get()).get()); });

    // In this order, no interruption leaves a pair that doesn't match.
    remove(files.chain);
    write_file(files.key, key_text, owner_reads);
    // If it stops before this, the chain is absent and the next call makes both again.
    write_file(files.chain, chain_text, owner_reads);
    return files;
}

tls_context load_certificate(const certificate_files& files) {
    tls_context context{SSL_CTX_new(TLS_server_method())};
    require(context && SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION), "setting up TLS");
    // The file's path is the task, so the error names the file at fault.
    require(SSL_CTX_use_certificate_chain_file(context.get(), files.chain.c_str()) == 1, files.chain);
    require(SSL_CTX_use_PrivateKey_file(context.get(), files.key.c_str(), SSL_FILETYPE_PEM) == 1, files.key);
    require(SSL_CTX_check_private_key(context.get()) == 1, files.key);
    return context;
}

} // namespace server
