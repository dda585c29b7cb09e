/*
 * Tests the real server from outside: through an ordinary HTTPS client, through raw TLS for bytes
 * that such a client wouldn't send, and through the files in the server's folder. An uploaded copy
 * can be read only once its nine categories have arrived, and several tests use this as a probe:
 * they post the other eight and ask for the first, so a 404 proves that a refused request left
 * nothing behind. A restart keeps the folder but changes the port, so raw clients and settings
 * have to be made after it.
 */
#include "server/request.h"
#include "server/running_server.h"
#include "server/system.h"

#include <gmock/gmock.h>
#include <openssl/ssl.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <array>
#include <csignal>
#include <ctime>
#include <fstream>
#include <list>
#include <map>

namespace server {

using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

namespace {

constexpr auto board_path = "ranking_system/name.txt";
constexpr auto pets_path = "data/123456789012/info0.txt";
const std::string board_upload = "ranking_system/ranking_dps_list.php?name=";
const std::string pets_upload = "id_code=123456789012info0";
// Both lines stop before the blank line that ends a header, so tests can append fields to them.
// One more line end makes version_line a complete request.
const std::string upload_line = "POST /data/data_upload.php HTTP/1.1\r\n";
const std::string version_line = "GET /version/version_up.txt HTTP/1.1\r\n";

// A client that says whatever it likes.
class raw_client {
public:
    explicit raw_client(const running_server& host) {
        // Writing to a connection that the server has closed would otherwise kill the whole test
        // process instead of just failing.
        std::signal(SIGPIPE, SIG_IGN);
        // This only names the host. The connection and the TLS handshake come with the first
        // say().
        BIO_set_conn_hostname(link_.get(), ("127.0.0.1:" + std::to_string(host.port())).c_str());
    }

    raw_client& say(const std::string& bytes) {
        // A failed write goes unnoticed here, as the server may hang up in the middle of a flood;
        // it shows in what hear() returns.
        BIO_write(link_.get(), bytes.data(), static_cast<int>(bytes.size()));
        return *this;
    }
    // One short answer, or nothing once the server has hung up.
    std::string hear() {
        // There is a single read of at most 4096 bytes, so a longer answer would come in pieces. A
        // closed connection or an error gives zero or less, which becomes an empty string.
        std::array<char, 4096> bytes{};
        const int count = BIO_read(link_.get(), bytes.data(), bytes.size());
        return {bytes.data(), bytes.data() + std::max(count, 0)};
    }
    // Every answer until the server hangs up.
    std::string hear_all() {
        std::string heard;
        for (auto more = hear(); !more.empty(); more = hear()) heard += more;
        return heard;
    }
    // Sends the TLS notice that no more bytes will follow; an answer can still be read afterwards.
    void say_goodbye() { BIO_ssl_shutdown(link_.get()); }

private:
    // The context has to stand before the link, which is made from it.
    owned<SSL_CTX, SSL_CTX_free> context_{SSL_CTX_new(TLS_client_method())};
    owned<BIO, BIO_free_all> link_{BIO_new_ssl_connect(context_.get())};
};

std::string utc_now() {
    const std::time_t now = std::time(nullptr);
    // Fourteen digits and the closing null. The largest unit comes first, so comparing two of
    // these strings compares their times.
    std::array<char, 15> digits{};
    std::strftime(digits.data(), digits.size(), "%Y%m%d%H%M%S", std::gmtime(&now));
    return digits.data();
}

// The head must end with a line end and without a blank line, since the length and the blank line
// are added here.
std::string with_body(const std::string& head, const std::string& body) {
    return head + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// The text of one category of a cloud copy, which tells both.
std::string category_text(std::string_view copy, int number) {
    // Copy "monday" and number 3 give monday@3/. The name shouldn't begin with a digit, because it
    // goes right behind the digit of the category in the upload.
    return std::string{copy} + "@" + std::to_string(number) + "/";
}

std::string category_path(int number) {
    return "data/123456789012/info" + std::to_string(number) + ".txt";
}

// Posts the categories from `first` up to `end` of one copy, as a game does: one request each.
void upload_copy(const running_server& host, std::string_view copy, int first = 0, int end = categories) {
    // The end is exclusive: 0 and 5 post categories 0 to 4, and a later call from 5 posts the
    // remaining 5 to 8.
    for (int number = first; number < end; ++number) {
        const auto body = "id_code=123456789012info" + std::to_string(number) + category_text(copy, number);
        EXPECT_TRUE(host.post(upload_path, body).ok()) << number;
    }
}

// Looks at every category, so a copy mixed from two uploads fails too.
void expect_copy(const running_server& host, std::string_view copy) {
    for (int number = 0; number < categories; ++number) {
        EXPECT_EQ(host.post(category_path(number)).body, category_text(copy, number)) << number;
    }
}

// Makes what has come of unfinished copies as old as if their uploads had been cut off an hour ago. The server must
// be stopped.
void age_arriving_copies(const running_server& host) {
    sqlite3* opened = nullptr;
    ASSERT_EQ(sqlite3_open((host.home() / "uploads.db").c_str(), &opened), SQLITE_OK);
    // From here on the database is closed even if the next assertion returns early. A failed
    // assertion leaves only this function, and the calling test goes on.
    const owned<sqlite3, sqlite3_close> database{opened};
    // The column counts in days, so 1.0 / 24 is one hour.
    ASSERT_EQ(sqlite3_exec(opened, "UPDATE arriving SET arrived = arrived - 1.0 / 24", nullptr, nullptr, nullptr),
              SQLITE_OK);
}

} // namespace

TEST(server, makes_what_it_needs_once_and_keeps_its_key_to_itself) {
    running_server host;
    EXPECT_EQ(host.get("version/version_up.txt").body, "1.0.928");
    for (const auto* path : {"blacklist/blacklist.txt", board_path}) {
        EXPECT_TRUE(host.get(path).ok()) << path;
        EXPECT_EQ(host.get(path).body, "") << path;
    }
    const auto code = host.get("load_key/load_open_key1.txt").body;
    EXPECT_THAT(code, MatchesRegex("[0-9]{8}"));
    // The second server has a folder of its own, so it makes a code of its own.
    EXPECT_NE(code, running_server{}.get("load_key/load_open_key1.txt").body);
    using enum std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(host.home() / "key.pem").permissions(), owner_read | owner_write);

    // The first certificate is put back as the trusted one after the restart. Had the server made
    // a new one, the client would no longer trust what it shows, and the requests below would
    // fail.
    const auto trusted = host.home() / "first.pem";
    copy(host.home() / "cert.pem", trusted);
    host.publish("version/version_up.txt", "1.0.929");
    host.stop(SIGTERM);
    host.start();
    copy(trusted, host.home() / "cert.pem", std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(host.get("load_key/load_open_key1.txt").body, code);
    EXPECT_EQ(host.get("version/version_up.txt").body, "1.0.929");
}

TEST(server, keeps_all_that_it_makes_from_other_users_and_also_what_an_older_start_left_open) {
    // The umask of most shells, which leaves what a program makes readable by everybody.
    const mode_t usual = ::umask(S_IWGRP | S_IWOTH);
    // The child inherits the umask when the constructor forks it, so the test's own can be
    // restored right afterwards.
    running_server host;
    ::umask(usual);
    using enum std::filesystem::perms;
    const auto everything = [&] {
        // The iterator doesn't list the folder it starts from, so that one is added by hand.
        std::vector<std::filesystem::path> found{host.home()};
        for (const auto& each : std::filesystem::recursive_directory_iterator{host.home()}) found.push_back(each);
        return found;
    };
    const auto open_to_others = [&] {
        std::vector<std::string> found;
        for (const auto& each : everything()) {
            if ((symlink_status(each).permissions() & (group_all | others_all)) != none) found.push_back(each);
        }
        return found;
    };
    // While it runs, the database has its journals.
    EXPECT_TRUE(host.post(upload_path, pets_upload + "num@1/").ok());
    EXPECT_TRUE(exists(host.home() / "uploads.db-wal"));
    EXPECT_THAT(open_to_others(), IsEmpty());

    // An older start left everything open to every user.
    host.stop(SIGKILL);
    std::ofstream{host.home() / "uploads.db-journal"}.close(); // the rollback journal that an older start may leave
    // A killed server can't close its database, so the journals it leaves are opened up here as
    // well. Folders get mode 755 and files 644.
    for (const auto& each : everything()) {
        permissions(each, is_directory(each) ? owner_all | group_read | group_exec | others_read | others_exec
                                             : owner_read | owner_write | group_read | others_read);
    }
    host.start();
    EXPECT_THAT(open_to_others(), IsEmpty());
    EXPECT_TRUE(host.get(board_path).ok());
}

TEST(server, shows_the_operators_certificate_but_not_with_a_strange_key) {
    running_server host;
    running_server other;
    const std::string chain = other.home() / "cert.pem";
    host.stop(SIGTERM);
    // The key doesn't belong to the certificate, so the server must not come up. The failed start
    // has reaped its child, and the next start can follow directly.
    EXPECT_THROW(host.start({"--cert", chain, "--key", host.home() / "key.pem"}), std::runtime_error);

    host.start({"--cert", chain, "--key", other.home() / "key.pem"});
    // The client still trusts the server's own cert.pem, not the chain now shown, so the request
    // can't complete until that file is replaced.
    EXPECT_FALSE(host.get(board_path).completed);
    copy(chain, host.home() / "cert.pem", std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(host.get(board_path).ok());
}

TEST(server, tells_the_time_in_utc) {
    const running_server host;
    // The server's time is taken between two readings of the test's clock, so a change of second
    // does no harm. The server's zone is nine hours ahead, and local time would fall outside.
    const auto before = utc_now();
    const auto told = host.get("time/time_internet.php").body;
    EXPECT_EQ(told.size(), 14);
    EXPECT_LE(before, told);
    EXPECT_LE(told, utc_now());
}

TEST(server, serves_a_listed_file_as_it_stands_without_its_line_end) {
    const running_server host;
    EXPECT_EQ(host.get("coupon/coupon3.txt").status, 404);
    // The file ends in a blank, \r and the \n that publish() adds. Only the line end goes; the
    // inner line break and the blank stay.
    host.publish("coupon/coupon3.txt", "봄\n맞이 \r");
    EXPECT_EQ(host.get("coupon/coupon3.txt").body, "봄\n맞이 ");

    host.publish("coupon/plans.txt", "secret");
    // The file exists, but its name isn't on the list.
    EXPECT_EQ(host.get("coupon/plans.txt").status, 404);
    // A listed name that turns out to be a folder is a server error, not a missing file.
    create_directory(host.home() / "public/coupon/item3.txt");
    EXPECT_EQ(host.get("coupon/item3.txt").status, 500);
}

TEST(server, gives_back_the_last_good_upload) {
    const running_server host;
    EXPECT_EQ(host.post(pets_path).status, 404);
    // Together with its head and the slash, this body has exactly largest_body bytes. One more n
    // in the loop below makes it too long and gives a 413.
    const std::string largest = std::string(largest_body - pets_upload.size() - 1, 'n') + "/";
    // The length 11 is given because the text holds a null byte, at which a plain literal would
    // end.
    for (const std::string& text : {largest, std::string{}, std::string{"a@'); --\0\xff/", 11}}) {
        EXPECT_TRUE(host.post(upload_path, pets_upload + text).ok());
        // The refused upload comes between the good one and the rest of its copy, so it would show
        // in the stored text if it had replaced anything.
        EXPECT_EQ(host.post(upload_path, pets_upload + "n" + largest).status, 413);
        upload_copy(host, "rest", 1);
        const auto stored = host.post(pets_path);
        // Both checks share one expectation, so a failure prints the size instead of the huge
        // text.
        EXPECT_TRUE(stored.ok() && stored.body == text) << text.size();
    }
    EXPECT_EQ(host.post(category_path(8)).body, category_text("rest", 8));
    EXPECT_EQ(host.post("data/123456789013/info0.txt").status, 404);
}

TEST(server, serves_the_last_whole_copy_and_never_one_of_two_days) {
    running_server host;
    upload_copy(host, "monday", 0, 5);
    EXPECT_EQ(host.post(pets_path).status, 404);
    upload_copy(host, "monday", 5);
    expect_copy(host, "monday");

    // Tuesday's upload is cut off; what came of it waits through a restart for the rest.
    upload_copy(host, "tuesday", 0, 5);
    expect_copy(host, "monday");
    host.stop(SIGTERM);
    host.start();
    upload_copy(host, "tuesday", 5);
    expect_copy(host, "tuesday");

    // Wednesday's is cut off for good, and Thursday's too, after the half that Wednesday lacked.
    upload_copy(host, "wednesday", 0, 5);
    host.stop(SIGTERM);
    // Wednesday's categories 0 to 4 and Thursday's 5 to 8 would make nine. Because the first five
    // are an hour old, they mustn't be joined, and Tuesday's copy stays until Thursday's own first
    // five arrive.
    age_arriving_copies(host);
    host.start();
    upload_copy(host, "thursday", 5);
    expect_copy(host, "tuesday");
    upload_copy(host, "thursday", 0, 5);
    expect_copy(host, "thursday");

    EXPECT_TRUE(host.get(board_upload + ".4.Jun.123456789013/").ok());
    EXPECT_TRUE(host.get(board_upload + ".5.Mina.123456789012/").ok());
    EXPECT_EQ(host.get(board_upload + ".6.Mina.123456789012/junk").status, 400);
    // The later board has replaced the earlier one, and the refused one with junk at its end has
    // changed nothing.
    EXPECT_EQ(host.get(board_path).body, ".5.Mina.123456789012/");
}

TEST(server, refuses_hostile_requests_and_stores_nothing_of_them) {
    running_server host;
    const std::string flood(2 * largest_body, 'n');
    // This is a complete, valid upload. As the body of another request it must never be carried
    // out as a request of its own.
    const std::string smuggled = with_body(upload_line, pets_upload + "num@1/");
    // Among these are broken lengths, endless headers and bodies on requests that take none. In
    // the first chunked one, hexadecimal 19 is 25, the length of pets_upload alone, so num@1/
    // stands where the chunk should end.
    for (const std::string& attack : {
             std::string{"\x01\x02 rubbish\r\n\r\n"},
             "GET /" + flood,
             version_line + "Endless: " + flood,
             with_body(version_line + "Range: bytes=" + std::string(8000, '1') + "x\r\n", smuggled),
             with_body("POST /nowhere HTTP/1.1\r\n", smuggled),
             upload_line + "Content-Length: -1\r\n\r\n" + pets_upload + flood,
             upload_line + "Content-Length: 29abc\r\n\r\n" + pets_upload + "num@1/",
             with_body(version_line + "Content-Length: 0\r\n", smuggled),
             version_line + "Content-Length : " + std::to_string(smuggled.size()) + "\r\n\r\n" + smuggled,
             upload_line + "Transfer-Encoding: chunked\r\n\r\n19\r\n" + pets_upload + "num@1/\r\n",
             upload_line + "Transfer-Encoding: chunked\r\n\r\n200019\r\n" + pets_upload + flood + "\r\n0\r\n\r\n",
         }) {
        raw_client client{host};
        EXPECT_THAT(client.say(attack).hear(), StartsWith("HTTP/1.1 4")) << attack.substr(0, 70);
        // Silence after the first answer shows that the connection is closed and that nothing
        // hidden in the request got an answer.
        EXPECT_EQ(client.hear(), "") << attack.substr(0, 70);
    }
    raw_client cut_short{host};
    // The body lacks its last byte when the client says goodbye, so it must not count as an
    // upload.
    cut_short.say(smuggled.substr(0, smuggled.size() - 1)).say_goodbye();
    EXPECT_THAT(cut_short.hear(), Not(HasSubstr("200 OK")));

    // Such a list of ranges is answered with the whole text, which follows directly on the
    // header's last line end.
    EXPECT_THAT(raw_client{host}.say(version_line + "Range: bytes=0-1,900-\r\n\r\n").hear(), EndsWith("\n1.0.928"));
    // Had the pets been taken, the rest would make a whole copy.
    upload_copy(host, "rest", 1);
    EXPECT_EQ(host.post(pets_path).status, 404);
    // An exit status of 0 shows that none of the above brought the server down.
    EXPECT_EQ(host.stop(SIGTERM), 0);
}

TEST(server, keeps_the_connection_after_a_body_read_whole_and_closes_it_after_one_refused_or_not_read) {
    const running_server host;
    const std::string too_long(largest_body + 1, 'n');
    struct request_case {
        std::string request;
        bool kept;
    };
    // What counts is whether the body was read, not whether the request was good: the bad id in
    // the second case gives an error but keeps the connection. An unread body would otherwise be
    // taken for the next request. In the last case "closed" isn't the word "close".
    for (const auto& [request, kept] : {
             request_case{with_body(upload_line, pets_upload + "num@1/"), true},
             request_case{with_body(upload_line, "id_code=12info0num@1/"), true},
             request_case{with_body(upload_line, too_long), false},
             request_case{with_body(version_line, version_line + "\r\n"), false},
             request_case{with_body("POST /" + std::string{pets_path} + " HTTP/1.1\r\n", version_line + "\r\n"), false},
             request_case{with_body(upload_line + "Connection: Close\r\n", pets_upload + "num@1/"), false},
             request_case{with_body(version_line + "Connection: keep-alive , CLOSE\r\n", ""), false},
             request_case{with_body(version_line + "Connection: keep-alive,closed\r\n", ""), true},
         }) {
        raw_client client{host};
        const auto answer = client.say(request).hear();
        EXPECT_THAT(answer, StartsWith("HTTP/1.1 ")) << request.substr(0, 70);
        // The header has to announce what the next line then tries out with a second request on
        // the same connection.
        EXPECT_EQ(answer.find("Connection: close") == std::string::npos, kept) << request.substr(0, 70);
        EXPECT_EQ(client.say(version_line + "\r\n").hear().ends_with("\n1.0.928"), kept) << request.substr(0, 70);
    }
}

TEST(server, answers_a_body_whose_length_is_unclear_once_with_a_400_and_closes) {
    const running_server host;
    const std::string body = pets_upload + "num@1/";
    const std::string length = std::to_string(body.size());
    std::string escaped;
    // The body has 31 bytes, so this becomes %33%31.
    for (const char digit : length) escaped += std::string{"%3"} + digit;
    // A complete second request follows the body. A server that misjudged the length would go on
    // reading somewhere in these bytes and answer again.
    const auto with_length = [&](const std::string& line, const std::string& asking) {
        return asking + line + "\r\n\r\n" + body + version_line + "\r\n";
    };
    using namespace std::string_literals;
    // The suffix s keeps the null bytes inside the strings, where a plain literal would be cut
    // short.
    const auto cases = std::to_array<std::pair<std::string, std::string>>({
        {"Content-Length:", upload_line},
        {"Content-Length:", version_line},
        {"Content-Length:   \t ", upload_line},
        {"Content-Length:   \t ", version_line},
        {"Content-Length :", upload_line},
        {"Content-Length: " + escaped, upload_line},
        {"Content-Length: +" + length, upload_line},
        {"Content-Length: " + std::string{length}.insert(1, " "), upload_line},
        {"Content-Length: " + length + "," + length, upload_line},
        {"Content-Length: " + length.substr(0, 1) + "\r\n " + length.substr(1), upload_line},
        {"Content-Length: " + length + "\0xyz"s, upload_line},
        {"Content-Length\0: "s + length, upload_line},
        {"X-A: b\rContent-Length: " + length, version_line}, // a line's end to some who stand between
        {"Transfer-Encoding:", upload_line},
    });
    for (const auto& [line, asking] : cases) {
        raw_client client{host};
        const auto heard = client.say(with_length(line, asking)).hear_all();
        EXPECT_THAT(heard, StartsWith("HTTP/1.1 400 ")) << line;
        EXPECT_THAT(heard, HasSubstr("Connection: close")) << line;
        // The search starts at 1 to pass over the first answer's own beginning, so any hit is a
        // second answer.
        EXPECT_EQ(heard.find("HTTP/1.1", 1), std::string::npos) << line;
    }
    // Had the pets been taken, the rest would make a whole copy.
    upload_copy(host, "rest", 1);
    EXPECT_EQ(host.post(pets_path).status, 404);

    // A length that is clear, blanks around it aside, keeps the connection for the request that follows it.
    raw_client client{host};
    const auto answer = client.say(with_length("Content-Length: \t" + length + " ", upload_line)).hear();
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 200 "));
    EXPECT_THAT(answer, Not(HasSubstr("Connection: close")));
    // Nothing more is said before this, because the second request went out together with the
    // first.
    EXPECT_THAT(client.hear(), EndsWith("\n1.0.928"));
    EXPECT_EQ(host.post(pets_path).body, "num@1/");
}

TEST(server, takes_the_longest_board_but_no_header_that_would_overflow_a_small_stack) {
    rlimit usual{};
    ::getrlimit(RLIMIT_STACK, &usual);
    // Only the soft limit drops, to 2 MiB, so it can be raised again afterwards. The server
    // inherits it when it is forked.
    const rlimit small{2 << 20, usual.rlim_max};
    ::setrlimit(RLIMIT_STACK, &small);
    const running_server host;
    ::setrlimit(RLIMIT_STACK, &usual);

    for (std::size_t length = 1000; length <= 8000; length += 1000) {
        const auto range = "Range: bytes=" + std::string(length, '1') + "-\r\n\r\n";
        // A server that had overflowed its stack would give an empty answer instead of a 4xx.
        EXPECT_THAT(raw_client{host}.say(version_line + range).hear(), StartsWith("HTTP/1.1 4")) << length;
    }
    std::string board;
    // Each field has its greatest length, which makes 43 characters a record and 860 for the
    // twenty.
    for (int i = 0; i < 20; ++i) board += ".999999999999999.abcdefghijkl.123456789012/";
    EXPECT_TRUE(host.get(board_upload + board).ok());
}

TEST(server, keeps_many_connections_open_and_still_stops_cleanly) {
    running_server host;
    std::list<raw_client> clients;
    for (int i = 0; i < 64; ++i) clients.emplace_back(host);
    for (int round = 0; round < 10; ++round) {
        // Ten rounds on the same 64 connections show that none is dropped while the others are
        // served.
        for (auto& each : clients) ASSERT_THAT(each.say(version_line + "\r\n").hear(), EndsWith("1.0.928"));
    }
    EXPECT_TRUE(host.post(upload_path, pets_upload + "num@1/").ok());
    // This request never gets the end of its header, and it must not hold up the stop.
    clients.front().say(upload_line);
    EXPECT_EQ(host.stop(SIGTERM), 0);
    // SQLite removes this file when the last connection closes properly, so its absence shows a
    // clean end.
    EXPECT_FALSE(exists(host.home() / "uploads.db-wal"));
}

TEST(server, loses_no_acknowledged_upload_when_it_is_killed) {
    running_server host;
    constexpr int copies = 60;
    for (int round = 1; round <= 3; ++round) {
        // The digit repeated in the text is the number of the round, so text left from an earlier
        // round can't pass for this one.
        const std::string text = "round@" + std::string(20'000, static_cast<char>('0' + round)) + "/";
        const std::string board = "." + std::to_string(round) + ".Mina.123456789012/";
        ASSERT_TRUE(host.get(board_upload + board).ok());

        // The blow falls while further uploads are on their way, on many connections at once.
        auto settings = host.settings();
        settings.connections = 64;
        host::curl_http client{settings};
        // Answers come back in any order, so the request's id leads to the copy it belongs to.
        std::map<engine::request_id, std::string> copy_of;
        for (int copy = 0; copy < copies; ++copy) {
            const std::string id = std::to_string(123456789000 + copy);
            for (int number = 0; number < categories; ++number) {
                copy_of[client.post(upload_path, "id_code=" + id + "info" + std::to_string(number) + text)] = id;
            }
        }
        std::map<std::string, int> acknowledged;
        const auto hear = [&] {
            int whole = 0;
            for (const auto& each : client.poll())
                whole += each.ok() && ++acknowledged[copy_of.at(each.id)] == categories;
            return whole;
        };
        // Waits for at least 2, 4 and 6 whole copies in the three rounds, so the kill falls at a
        // different point each time.
        for (int whole = 0; whole < 2 * round;) whole += hear();
        EXPECT_EQ(host.stop(SIGKILL), -SIGKILL);
        // Answers that had arrived before the kill still count as promises, so they are collected
        // before the check.
        client.wait();
        hear();

        // The next upload of a copy comes on the next day.
        age_arriving_copies(host);
        host.start();
        EXPECT_EQ(host.get(board_path).body, board);
        for (const auto& [id, count] : acknowledged) {
            // Only a copy with all nine uploads acknowledged has to be there. One with fewer may
            // or may not have become whole, so nothing is expected of it.
            if (count == categories) {
                EXPECT_EQ(host.post("data/" + id + "/info7.txt").body, text) << id;
            }
        }
    }
}

} // namespace server
