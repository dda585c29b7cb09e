// The real game against the real server, over TLS.
#include "frame/title/start_buttons.h"
#include "frame/title/title.h"
#include "persistence/online/attendance.h"
#include "persistence/online/blacklist.h"
#include "persistence/online/code_id_icon.h"
#include "persistence/online/npc2.h"
#include "persistence/online/ranking.h"
#include "persistence/save_button.h"
#include "persistence/saved_game.h"
#include "server/running_server.h"
#include "support/shopping.h"

#include <httplib.h>

#include <csignal>
#include <future>

namespace dornwick {

using server::running_server;

namespace {

constexpr whole mina_id = 123456789012;

// Every request is answered by the next frame, so that runs repeat exactly.
class awaited_http final : public host::curl_http {
public:
    using curl_http::curl_http;

    std::vector<http_answer> poll() override {
        wait();
        return curl_http::poll();
    }
};

// A base, so that it outlives the stage's game.
struct line {
    awaited_http network;
};

// A simulated phone whose requests go through curl to a running server. Each player has a disk of
// its own, so two of them with one id stand for one person on two devices.
class online_player : private line, public shop_stage {
public:
    explicit online_player(const host::server_settings& address, whole code_id = mina_id)
        : line{awaited_http{address}} {
        // The relaunch starts a new game on this network, so the id must be set after it, and
        // before the village starts the online features.
        relaunch_on(network);
        state().code_id = code_id;
        enter(room_id::village);
    }

    // Quits without saving, and continues the saved game.
    stage& come_back() {
        relaunch().step().wait_for_fade();
        return tap(the<start_village>()).step(2).wait_for_fade();
    }

    // Quits, and loads the first backup from the title. Returns what the player then owns.
    auto hidden_load(const std::string& code) {
        relaunch().step().wait_for_fade();
        // Six taps a little left of the title's position bring up the prompt for the backup code.
        for (int taps = 0; taps < 6; ++taps) tap(on_screen(the<title>()) - point{20, 0});
        finger().answer(code);
        EXPECT_EQ(asking(), message::load_backup);
        ok();
        return gather_contents(game()).families;
    }

    template <class Icon>
    stage& open() {
        // Five frames carry the version check and the requests that the feature then makes.
        return tap(the<Icon>()).step(5);
    }
    stage& close_popups() { return tap({315, 100}).step(); }

    std::string ranking() {
        auto rows = board_text(open<ranking_icon>().the<ranking_system>().shown_rows());
        close_popups();
        return rows;
    }

    // What the keeper says to it.
    std::string redeem(const std::string& coupon) {
        open<npc2>().finger().answer(coupon);
        auto said = game().asked.ims2;
        close_popups();
        return said;
    }

    stage& fetch_cloud_copy() {
        visit(zone::shop);
        // Twenty-one taps on the icon start the download; the 70 frames after them leave time to
        // fetch it and write it to disk.
        for (int taps = 0; taps < 21; ++taps) tap(the<code_id_icon>());
        return step(70);
    }
};

// Whatever has become of the server, the features say so and the player keeps what they have.
void expect_play_unharmed(const host::server_settings& address) {
    online_player play{address};
    give_one_of_everything(play.game());
    play.state().nickname = "Mina";
    play.tap(play.the<save_button>()).step(5);
    const auto belongings = gather_contents(play.game())[family::items];

    play.come_back();
    EXPECT_FALSE(play.state().date);
    EXPECT_FALSE(play.the<blacklist>().view_lock);
    EXPECT_EQ(play.open<ranking_icon>().asking(), message::notice);
    EXPECT_EQ(play.count<ranking_system>(), 0);
    play.close_popups();

    // A download that fails must leave the files on disk exactly as they were, and the belongings
    // in the game too.
    const auto files = play.disk.files;
    EXPECT_TRUE(play.fetch_cloud_copy().disk.files == files);
    EXPECT_EQ(gather_contents(play.game())[family::items], belongings);
    EXPECT_EQ(play.the<unit_pet>().record(), dressed_pet);
}

} // namespace

TEST(real_server, crops_and_meat_catch_up_with_the_time_away) {
    const running_server host;
    online_player play{host.settings()};
    play.game().create<crop1>({}, 3, 10'000);
    play.state().boss_replay_number = 0;
    play.state().boss_replay_delay = seconds_per_meat;
    // Three full periods and 100 seconds: three meats are due, and the few seconds that the test
    // itself takes do not complete a fourth.
    const double left_at = add_seconds(play.state().date.value(), -3 * seconds_per_meat - 100);
    play.state().date = left_at;
    play.game().save_system();

    play.come_back();
    EXPECT_EQ(play.state().boss_replay_number, 3);
    const whole away = seconds_between(left_at, play.state().date.value());
    // The crop's remaining time and the time away must add up to the 10,000 of the start; two
    // seconds allow for the clock moving between the readings.
    EXPECT_NEAR(static_cast<double>(play.the<crop1>().Remaining_time + away), 10'000, 2);
}

TEST(real_server, attendance_pays_again_once_the_servers_day_has_turned) {
    const running_server host;
    online_player play{host.settings()};
    // On the first of a month, the first tap only turns the page.
    const auto claim = [&] {
        play.open<attendance_book>();
        // On other days the first tap claims and the second must add nothing, so the pay is the
        // same either way.
        return play.tap(play.the<attendance>()).tap(play.the<attendance>()).state().cash;
    };
    EXPECT_EQ(claim(), 3);

    // The save as that claim would have left it yesterday.
    play.state().date = play.state().attendance_day = add_days(play.state().attendance_day, -1);
    play.game().save_system();
    play.come_back();
    EXPECT_GE(claim(), 6);
}

TEST(real_server, two_players_share_one_board) {
    const running_server host;
    online_player mina{host.settings()};
    online_player joon{host.settings(), 222222222222};
    mina.state().training_dps[0] = 500;
    joon.state().training_dps[0] = 700;
    for (const auto& [play, name] : {std::pair{&mina, "Mina"}, std::pair{&joon, "Joon"}}) {
        play->open<ranking_icon>().finger().answer(name);
        play->step().ok();
        play->close_popups();
    }
    // Mina uploads first, so Joon's game fetches a board with her row and merges his above it.
    EXPECT_EQ(mina.ranking(), ".500.Mina.123456789012/");
    EXPECT_EQ(joon.ranking(), ".700.Joon.222222222222/.500.Mina.123456789012/");

    // Within the same day the icon shows the board it already has; a ranking_day of yesterday
    // makes it fetch again and send the new 900.
    mina.state().ranking_day = add_days(mina.state().ranking_day, -1);
    mina.state().training_dps[0] = 900;
    const std::string board = ".900.Mina.123456789012/.700.Joon.222222222222/";
    EXPECT_EQ(mina.ranking(), board);
    EXPECT_EQ(host.get("ranking_system/name.txt").body, board);
}

TEST(real_server, a_late_game_comes_back_from_the_cloud_on_another_device) {
    const running_server host;
    online_player home{host.settings()};
    for (int i = 0; i < 400; ++i) home.game().create<get_item>({330.0 + i % 200, 40.0 + i % 50}, fine_sword);
    give_one_of_everything(home.game());
    home.state().gold = 123'456'789'012'345;
    // Several of these characters have a meaning in forms and URLs, and %41 would turn into A if
    // it were decoded once too often.
    home.state().coupon_reuse_lock_list = {"a@b/c&d=e+%41", "쿠폰"};
    home.tap(home.the<save_button>()).step(5);

    online_player away{host.settings()};
    away.fetch_cloud_copy();

    // The save button has left a backup of the same moment at home.
    const auto code = host.get("load_key/load_open_key1.txt").body;
    // Home restores its own local backup and away the downloaded copy, so equality shows that the
    // trip over the server lost nothing.
    EXPECT_TRUE(away.hidden_load(code) == home.hidden_load(code));
    EXPECT_EQ(away.count<get_item>(), 402);
    EXPECT_EQ(away.state().gold, 123'456'789'012'345);
    EXPECT_EQ(away.state().coupon_reuse_lock_list, home.state().coupon_reuse_lock_list);
}

TEST(real_server, a_category_of_far_more_pets_than_leave_the_village_comes_back_whole) {
    const running_server host;
    online_player home{host.settings()};
    // As many as a player who hatches a long stack of eggs may hold for a while, with numbers as long as a game gives.
    constexpr item_record piece{
        item::equipment(3), 15, bonus::of(grade::legend, 9), {{{10, 999}, {10, 999}, {10, 999}}}};
    // The third value is 2^53 - 1, up to which a double holds each whole number exactly.
    constexpr pet_record pet{
        species::first_pet, 140, 9'007'199'254'740'991, bonus::favouring(stat::dis, 99'999), 2, piece};
    constexpr int pets = 700;
    for (int i = 0; i < pets; ++i) create_unit_pet(home.game(), pet, {40.0 + i, 100});
    home.tap(home.the<save_button>()).step(5);

    online_player away{host.settings()};
    away.fetch_cloud_copy();
    const auto code = host.get("load_key/load_open_key1.txt").body;
    const auto restored = away.hidden_load(code);
    EXPECT_EQ(away.count<unit_pet>(), pets);
    EXPECT_TRUE(restored == home.hidden_load(code));
}

TEST(real_server, a_published_coupon_is_granted_once) {
    const running_server host;
    online_player play{host.settings()};
    // Slot 10 is the last of the eleven that the keeper asks for. The files must be there before
    // the keeper is opened, which is when they are fetched.
    host.publish("coupon/code_id10.txt", "100000000000");
    host.publish("coupon/coupon10.txt", "봄맞이");
    host.publish("coupon/item10.txt", "p1000006.2");
    play.visit(zone::shop);
    EXPECT_EQ(play.redeem("봄맞이"), "쿠폰 번호가 사용되었습니다!!");

    // The game is quit without a save, so the refusal and the pets come from what redeeming itself
    // stored.
    play.come_back();
    play.visit(zone::shop);
    EXPECT_EQ(play.redeem("봄맞이"), "이미 사용된 쿠폰 번호입니다.");
    EXPECT_EQ(play.count<unit_pet>(), 2);
}

TEST(real_server, a_ban_falls_on_the_listed_id_alone) {
    const running_server host;
    // The second id follows a line break, which must not hide it.
    host.publish("blacklist/blacklist.txt", "999999999999.\n123456789012.");
    EXPECT_TRUE(online_player{host.settings()}.step(5).the<blacklist>().view_lock);
    EXPECT_FALSE(online_player(host.settings(), 222222222222).step(5).the<blacklist>().view_lock);
}

TEST(real_server, goes_on_when_the_server_is_untrusted_silent_or_down) {
    running_server host;
    running_server stranger;
    auto address = host.settings();
    // The certificate of another server cannot vouch for this host, so the connection must fail.
    for (const auto& trusted : {stranger.settings().certificate_file, std::string{}}) {
        SCOPED_TRACE("untrusted");
        expect_play_unharmed({address.address, trusted});
        // The save button was pressed inside, yet nothing may have reached the host over an
        // unverified connection.
        EXPECT_EQ(host.post("data/123456789012/info7.txt").status, 404);
    }

    // A stopped process keeps its port open but answers nothing, so a request lasts until its time
    // limit; 50 milliseconds keep that short.
    address.time_limit = std::chrono::milliseconds{50};
    host.send(SIGSTOP);
    expect_play_unharmed(address);
    host.stop(SIGKILL);
    expect_play_unharmed(address);
}

TEST(real_server, goes_on_when_the_server_answers_rubbish) {
    const running_server host;
    // The impostor borrows the host's certificate and key, so TLS succeeds and its text reaches
    // the game's own parsing.
    const std::string chain = host.home() / "cert.pem";
    const std::string key = host.home() / "key.pem";
    struct rubbish {
        int status;
        std::string text;
    };
    // The second text holds a well-formed date and the player's id with its dot; the status 503
    // alone must rule it out.
    for (const auto& each : {rubbish{200, "<html>\xff@/.</html>"}, rubbish{503, "20991231000000 123456789012."}}) {
        SCOPED_TRACE(each.status);
        httplib::SSLServer impostor{chain.c_str(), key.c_str()};
        impostor.set_tcp_nodelay(true).set_pre_routing_handler([&](const auto&, httplib::Response& answer) {
            answer.status = each.status;
            answer.body = each.text;
            return httplib::Server::HandlerResponse::Handled;
        });
        const int port = impostor.set_keep_alive_max_count(1).bind_to_any_port("127.0.0.1");
        const auto listening = std::async(std::launch::async, [&] { impostor.listen_after_bind(); });
        while (!impostor.is_running()) std::this_thread::yield();
        // An exception let through here would skip stop(), and the future's destructor would then
        // wait forever for the listening thread.
        EXPECT_NO_THROW(expect_play_unharmed({"https://localhost:" + std::to_string(port), chain}));
        impostor.stop();
    }
}

} // namespace dornwick
