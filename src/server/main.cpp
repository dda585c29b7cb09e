// dornwick-server: the clock, the cloud copies, the ranking board and the operator's files, over HTTPS.
#include "server/listener.h"

#include <CLI/CLI.hpp>
#include <sys/stat.h>

#include <csignal>
#include <future>
#include <iostream>

namespace server {

namespace {

struct options {
    std::string dir;
    std::string address = "127.0.0.1";
    int port = 8443;
    std::string chain;
    std::string key;
};

// Threads that start later inherit the mask, so these signals reach only whoever waits for them.
sigset_t hold_stop_signals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int each : {SIGTERM, SIGINT}) sigaddset(&signals, each);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void run_until(const sigset_t& signals, listener& network) {
    auto served = std::async(std::launch::async, [&] {
        const bool stopped = network.run();
        if (!stopped) ::kill(::getpid(), SIGTERM);
        return stopped;
    });
    int received = 0;
    sigwait(&signals, &received);
    network.stop();
    if (!served.get()) throw std::runtime_error{"accepting connections failed"};
}

void serve(const options& chosen) {
    const sigset_t signals = hold_stop_signals();
    // Nothing that it makes is for other users: uploads, load codes and coupons are no more public than its key.
    ::umask(S_IRWXG | S_IRWXO);
    std::filesystem::create_directories(chosen.dir);
    keep_private(chosen.dir);

    // Two games that start at once would each make a certificate.
    std::optional<folder_lock> setting_up{chosen.dir};
    service answers{chosen.dir};
    const auto files = chosen.chain.empty() ? own_certificate(chosen.dir) : certificate_files{chosen.chain, chosen.key};
    listener network{answers, load_certificate(files)};
    setting_up.reset();

    const int port = network.bind(chosen.address, chosen.port);
    const auto host = chosen.address.find(':') == std::string::npos ? chosen.address : '[' + chosen.address + ']';
    std::cout << "listening on https://" << host << ':' << port << std::endl;
    run_until(signals, network);
}

} // namespace

} // namespace server

int main(int argc, char** argv) try {
    server::options chosen;
    CLI::App command{"Dornwick's server. It runs until SIGTERM or SIGINT.", "dornwick-server"};
    command.add_option("--dir", chosen.dir, "Where it keeps everything")->type_name("DIR")->required();
    command.add_option("--port", chosen.port, "0 takes any free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    command.add_option("--listen", chosen.address, "0.0.0.0 opens it to the network")
        ->type_name("ADDRESS")
        ->capture_default_str();
    auto* chain =
        command.add_option("--cert", chosen.chain, "The certificate chain; without one it makes DIR/cert.pem");
    auto* key = command.add_option("--key", chosen.key, "The certificate's private key");
    chain->type_name("PEM")->needs(key);
    key->type_name("PEM")->needs(chain);
    CLI11_PARSE(command, argc, argv);
    server::serve(chosen);
} catch (const std::exception& failure) {
    std::cerr << "dornwick-server: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
