/*
 * Checks how a method, a target and a body become either a typed request or a refusal, without any
 * server running. The tests call understand() directly and look at the status that verdict() draws
 * from the answer, or at the fields of the upload that came out of it. Most of them walk a table
 * of good and bad texts and print the one that failed.
 */
#include "server/request.h"

#include <gtest/gtest.h>

namespace server {

namespace {

// Here status::ok means only that no refusal came back, not which kind of request was understood.
status verdict(std::string_view method, const std::string& target, const std::string& body = {}) {
    const request asked = understand(method, target, body);
    const auto* refused = std::get_if<refusal>(&asked);
    return refused ? refused->reason : status::ok;
}

// The ids count up from 123456789000, so they keep twelve digits: board_of(2) is
// .500.Mina.123456789000/.500.Mina.123456789001/ and board_of(0) is empty, which still counts as a
// board.
std::string board_of(int records) {
    std::string text;
    for (int i = 0; i < records; ++i) text += ".500.Mina." + std::to_string(123456789000 + i) + "/";
    return text;
}

} // namespace

TEST(server_request, only_the_listed_paths_exist_and_each_has_one_method) {
    for (const auto* path : {"/time/time_internet.php", "/version/version_up.txt", "/blacklist/blacklist.txt",
                             "/ranking_system/name.txt", "/coupon/code_id0.txt", "/coupon/coupon10.txt",
                             "/coupon/item10.txt", "/load_key/load_open_key2.txt", "/coupon/item1.txt?fresh"}) {
        EXPECT_EQ(verdict("GET", path), status::ok) << path;
        EXPECT_EQ(verdict("POST", path), status::method_not_allowed) << path;
    }
    EXPECT_EQ(verdict("POST", "/data/999999999999/info8.txt"), status::ok);
    EXPECT_EQ(verdict("GET", "/data/999999999999/info8.txt"), status::method_not_allowed);
    EXPECT_EQ(verdict("HEAD", "/ranking_system/ranking_dps_list.php?name="), status::method_not_allowed);

    // An unknown path gives 404 for both methods, so the method matters only once the path is
    // known. Numbers must be written exactly: item1 exists, item01 and item11 don't.
    for (const auto* path :
         {"", "/", "/key.pem", "/../key.pem", "/coupon/../../key.pem", "/coupon/item0.txt/../../../uploads.db",
          "/coupon/%2e%2e/item0.txt", "/coupon/", "/coupon/item.txt", "/coupon/item11.txt", "/coupon/item01.txt",
          "/coupon/item0.txt~", "/version/version_up0.txt", "/load_key/load_open_key3.txt",
          "/data/12345678901/info0.txt", "/data/1234567890123/info0.txt", "/data/123456789012/info9.txt",
          "/data/123456789012/info0.txt/"}) {
        EXPECT_EQ(verdict("GET", path), status::not_found) << path;
        EXPECT_EQ(verdict("POST", path), status::not_found) << path;
    }
}

TEST(server_request, an_upload_names_a_twelve_digit_id_and_one_of_nine_categories) {
    const auto upload = [](const char* body) {
        return std::get<write_category>(understand("POST", upload_path, body));
    };
    // The text begins right behind the one digit of the category, and its +, & and %41 stay as
    // they were sent.
    const auto taken = upload("id_code=123456789012info8num@7/note@a+b&c=%41/");
    EXPECT_EQ(taken.key.code_id, 123456789012);
    EXPECT_EQ(taken.key.number, 8);
    EXPECT_EQ(taken.text, "num@7/note@a+b&c=%41/");
    EXPECT_EQ(upload("id_code=123456789012info0").text, "");
    // %40 becomes @ and %2f becomes /, while the %4 that breaks off at the end is left alone.
    EXPECT_EQ(upload("id_code=123456789012info0num%407%2f%4").text, "num@7/%4");

    // An id may not begin with a zero or overflow, and info10num@7/ isn't taken for category 1
    // with the text 0num@7/.
    for (const auto* body : {"", "123456789012info0", "id_code=12345678901info0", "id_code=1234567890123info0",
                             "id_code=012345678901info0", "id_code=-12345678901info0",
                             "id_code=99999999999999999999999info0", "id_code=123456789012", "id_code=123456789012info",
                             "id_code=123456789012info9", "id_code=123456789012info10num@7/"}) {
        EXPECT_EQ(verdict("POST", std::string{upload_path}, body), status::bad_request) << body;
    }
}

TEST(server_request, a_board_is_at_most_twenty_whole_records) {
    const std::string target = "/ranking_system/ranking_dps_list.php";
    // These are the limits: scores from 0 to fifteen digits, names of three to twelve characters,
    // and a last slash that may be escaped.
    for (const std::string& board : {board_of(0), board_of(20), std::string{".0.a12.100000000000/"},
                                     std::string{".999999999999999.abcdefXYZ789.999999999999%2F"}}) {
        EXPECT_EQ(verdict("GET", target + "?name=" + board), status::ok) << board;
    }
    // A good record goes before the bad one, so one bad record must spoil the whole board.
    for (const auto* record :
         {"5.Mina.123456789012/", ".5.Mina.123456789012", "..Mina.123456789012/", ".-5.Mina.123456789012/",
          ".5.50.Mina.123456789012/", ".1000000000000000.Mina.123456789012/", ".5.Mi.123456789012/",
          ".5.abcdefXYZ7890.123456789012/", ".5.123.123456789012/", ".5.Mina<.123456789012/", ".5.미나.123456789012/",
          ".5.Mina.12345678901/", "/"}) {
        EXPECT_EQ(verdict("GET", target + "?name=" + board_of(1) + record), status::bad_request) << record;
    }
    EXPECT_EQ(verdict("GET", target + "?name=" + board_of(21)), status::bad_request);
    // An empty name is an empty board, but a missing one is an error.
    EXPECT_EQ(verdict("GET", target), status::bad_request);
}

} // namespace server
