/*
 * Runs curl_http against a local HTTPS server and checks that each request gets one answer, failed
 * or not. Requests are queued by get and post, wait lets them finish, and poll hands over the
 * answers once. The server lives in its own thread, and the fixture's member order and TearDown
 * let it end without hanging.
 */
#include "host/curl_http.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>

namespace host {
namespace {

using namespace engine;
using namespace std::chrono_literals;

// A server with a certificate for "localhost" that misbehaves on request.
class https : public testing::Test {
protected:
    void SetUp() override {
        const std::string key = folder.path / "key.pem";
        const std::string make = "openssl req -x509 -newkey ed25519 -nodes -subj /CN=localhost -keyout " + key +
                                 " -out " + certificate + " 2>/dev/null";
        ASSERT_EQ(std::system(make.c_str()), 0);
        // The server reads both files as it is constructed, so it can be made only after openssl
        // has written them.
        server.emplace(certificate.c_str(), key.c_str());
        server->Post("/echo",
                     [](const auto& request, auto& answer) { answer.set_content(request.body, "text/plain"); });
        server->Get("/flood",
                    [](const auto&, auto& answer) { answer.set_content(std::string(2000, 'x'), "text/plain"); });
        // A shared future, because several requests wait on it at once and a handler has to be
        // copyable.
        server->Get("/silence", [over = test_over.get_future().share()](const auto&, auto&) { over.wait(); });
        // The system picks a free port, so runs side by side do not collide.
        port = std::to_string(server->bind_to_any_port("127.0.0.1"));
        listening = std::async(std::launch::async, [this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::yield();
    }
    void TearDown() override {
        // Releases the silent handlers first; otherwise the server would wait for them when it
        // stops.
        test_over.set_value();
        // TearDown also runs after a failed SetUp, when there may be no server yet.
        if (server) server->stop();
    }

    scratch_folder folder;
    std::string certificate = folder.path / "cert.pem";
    std::optional<httplib::SSLServer> server;
    std::string port;
    std::promise<void> test_over;
    // Declared last and so destroyed first: its destructor waits for the listening thread while
    // the server still exists.
    std::future<void> listening;
};

TEST_F(https, answers_each_request_once_and_refuses_an_endless_answer) {
    curl_http client{{.address = "https://localhost:" + port, .certificate_file = certificate, .size_limit = 1000}};
    EXPECT_TRUE(client.connected());
    // The length is given because the text contains a zero byte: 9 characters, the zero, and 3
    // bytes of UTF-8 make 13.
    const std::string body{"a=%41+&b=\0한", 13};
    const request_id posted = client.post("echo", body);
    client.get("/absent");
    client.get("flood");
    client.wait();
    const auto answers = client.poll();
    ASSERT_EQ(answers.size(), 3U);
    EXPECT_EQ(answers[0].id, posted);
    EXPECT_EQ(answers[0].body, body);
    EXPECT_EQ(answers[1].status, 404);
    // The 2000 bytes of /flood exceed the limit of 1000, whereas the 404 above counts as a proper
    // answer.
    EXPECT_FALSE(answers[2].completed);
    EXPECT_TRUE(client.poll().empty());
}

TEST_F(https, fails_without_an_address_a_trusted_certificate_or_the_right_host) {
    // In turn: no address, a certificate nobody vouches for, and a known certificate that names
    // localhost and not 127.0.0.1.
    for (const auto& settings : {server_settings{}, server_settings{.address = "https://localhost:" + port},
                                 server_settings{"https://127.0.0.1:" + port, certificate}}) {
        curl_http client{settings};
        client.post("echo", "secret");
        client.wait();
        // at(0) would throw on an empty list, so a request that fails must still be answered.
        EXPECT_FALSE(client.poll().at(0).completed) << settings.address;
    }
    EXPECT_FALSE(curl_http{{}}.connected());
    EXPECT_THROW(curl_http{{.address = "http://localhost:" + port}}, std::runtime_error);
}

TEST_F(https, never_waits_for_a_silent_server_and_gives_up_on_it) {
    curl_http client{{.address = "https://localhost:" + port, .certificate_file = certificate, .time_limit = 1s}};
    for (int i = 0; i < 10; ++i) client.get("silence");
    EXPECT_TRUE(client.poll().empty());
    client.wait();
    const auto answers = client.poll();
    EXPECT_EQ(std::ranges::count(answers, false, &http_answer::completed), 10);
}

} // namespace
} // namespace host
