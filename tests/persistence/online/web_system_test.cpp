/*
 * Checks the features that depend on the server: the clock, the version gate in front of the
 * online icons, the ban list and the event page. The tests tap an icon or enter a room, answer the
 * waiting requests by path, then step frames so that the game takes the answers up. Failed,
 * missing or malformed answers must leave the player's state as it was, which the last test checks
 * for several features in one run.
 */
#include "core/controller.h"
#include "frame/top_bar/widgets.h"
#include "online_stage.h"
#include "persistence/online/attendance.h"
#include "persistence/online/blacklist.h"
#include "persistence/online/event_icon.h"
#include "persistence/online/game_clock.h"
#include "persistence/online/npc2.h"
#include "persistence/online/ranking.h"

namespace dornwick {

namespace {
const double noon = date_at({2026, 3, 10, 12, 0, 0});
} // namespace

TEST(game_clock, takes_only_a_moment_that_exists) {
    EXPECT_EQ(read_server_time("20260310120000 and more"), noon);
    // In turn: nothing, one digit short, 30 February, hour 24, punctuation and a page. Text after
    // the fourteen digits does no harm.
    for (const auto* answer : {"", "2026031012000", "20260230120000", "20260310240000", "2026-03-10 12:00", "<html>"}) {
        EXPECT_FALSE(read_server_time(answer)) << answer;
    }
}

TEST(game_clock, gives_meat_and_crops_the_time_away) {
    struct absence {
        whole seconds, meat, meat_after, delay_after, crop_after;
    };
    // In 1000 seconds meat is due at 250 and at 850, and 150 of the next 600 have passed: 3
    // becomes 5 and the delay 450. A clock that went back changes nothing but the date. Meat stops
    // at 10 with a full delay, yet a stock of 12 is kept and its delay stays put.
    for (const auto& away :
         {absence{1000, 3, 5, 450, 0}, absence{250, 3, 4, 600, 250}, absence{0, 3, 3, 250, 500},
          absence{-5000, 3, 3, 250, 500}, absence{86400, 9, 10, 600, 0}, absence{86400, 12, 12, 250, 0}}) {
        SCOPED_TRACE(away.seconds);
        online_stage play;
        auto& state = play.state();
        state.date = add_seconds(noon, -away.seconds);
        state.boss_replay_number = away.meat;
        state.boss_replay_delay = 250;
        const auto& crop = play.game().create<crop1>({}, 3, 500);
        catch_up(play.game(), noon);
        EXPECT_EQ(state.boss_replay_number, away.meat_after);
        EXPECT_EQ(state.boss_replay_delay, away.delay_after);
        EXPECT_EQ(crop.Remaining_time, away.crop_after);
        EXPECT_EQ(state.date, noon);
    }
}

TEST(game_clock, starts_in_the_village_and_then_ticks_in_every_room) {
    stage play;
    play.server.answer(time_path, "20260310120000");
    play.step(100);
    EXPECT_FALSE(play.state().date);

    play.game().room_goto(room_id::village);
    play.step(2);
    EXPECT_EQ(play.state().date, noon);
    // No date was saved before, so the first one must not count as a long absence that fills up
    // the meat.
    EXPECT_LE(play.state().boss_replay_number, 1);
    play.game().room_goto(room_id::waiting_shop);
    play.step(10 * frames_per_second);
    EXPECT_EQ(play.state().date, add_seconds(noon, 10));
}

TEST(version_gate, opens_for_the_latest_version_and_otherwise_says_why_not) {
    struct reply {
        std::string body;
        int status;
        std::string_view complaint;
    };
    // The parts are not compared one by one: 1.0.929 is refused while 1.1.0 passes. Four hundred
    // nines overflow any integer type and still count as a newer version, whereas a failed status
    // or a text without digits is blamed on the connection.
    for (const auto& [body, status, complaint] : std::to_array<reply>({
             {"1.0.928", 200, ""},
             {"1.1.0", 200, ""},
             {"1.0.929", 200, "version_error_guide"},
             {std::string(400, '9'), 200, "version_error_guide"},
             {"", 200, "version_error_guide"},
             {"no digits", 200, "web_error_guide"},
             {"503", 503, "web_error_guide"},
             {"", 0, "web_error_guide"},
         })) {
        SCOPED_TRACE(body);
        online_stage play;
        play.tap(play.the<attendance_book>());
        play.server.answer(version_path, body, status);
        play.step(2);
        EXPECT_EQ(play.count<attendance>(), complaint.empty() ? 1 : 0);
        EXPECT_EQ(play.asking().has_value(), !complaint.empty());
        EXPECT_EQ(play.game().asked.ims2, play.game().texts.basics(complaint));
    }
}

TEST(version_gate, serves_only_the_last_icon_tapped_and_none_that_is_gone) {
    online_stage play;
    play.tap(play.the<ranking_icon>()).step(100);
    play.open<attendance_book>();
    EXPECT_EQ(play.count<attendance>(), 1);
    // No nickname is set, so the earlier ranking tap would betray itself here by a prompt.
    EXPECT_FALSE(play.game().prompt());

    play.close_popups().tap(play.the<attendance_book>()).enter(room_id::waiting_shop);
    // This version would raise the complaint if the tap still counted in the other room.
    play.server.answer(version_path, "9.9.999");
    EXPECT_FALSE(play.step(5).asking());
}

TEST(version_gate, a_slow_answer_waits_for_the_box_that_was_opened_meanwhile) {
    for (const bool current : {true, false}) {
        online_stage play;
        play.tap(play.the<attendance_book>()).finger().press_key(key::back);
        play.server.answer(version_path, current ? std::string{game_version} : "9.9.999");
        EXPECT_EQ(play.step(5).asking(), message::quit);
        EXPECT_EQ(play.count<attendance>(), 0);

        // Closing the quit box lets the held answer through: the book if the game is current, the
        // complaint otherwise.
        play.no().step();
        EXPECT_EQ(play.count<attendance>(), current ? 1 : 0);
        EXPECT_EQ(play.asking() == message::notice, !current);
    }
}

TEST(blacklist, waits_for_a_connection_and_believes_only_a_real_list) {
    struct reply {
        std::string body;
        int status;
        bool banned;
    };
    // An id counts when a dot follows it; the same id without one bans nobody.
    for (const auto& [body, status, banned] : {reply{"111111111111.123456789012.", 200, true},
                                               reply{"123456789012", 200, false}, reply{"123456789012.", 500, false}}) {
        stage play;
        play.server.online = false;
        play.enter(room_id::village).step(100).state().code_id = own_id;
        // Offline no request goes out, so the answer finds none to serve.
        EXPECT_EQ(play.server.answer("blacklist/blacklist.txt", body, status), 0);
        play.server.online = true;
        EXPECT_EQ(play.step(100).server.answer("blacklist/blacklist.txt", body, status), 1);
        EXPECT_EQ(play.step().the<blacklist>().view_lock, banned) << body;
    }
}

TEST(blacklist, covers_the_top_bar_and_the_home_icon_but_not_a_dialog) {
    online_stage play;
    // A smaller depth lies in front.
    const int cover = play.the<blacklist>().depth;
    EXPECT_LT(cover, play.the<widget>().depth);
    EXPECT_LT(cover, play.game().system().depth);
    EXPECT_GT(cover, play.tap(play.the<event_icon>()).the<parent_ui>().depth);
}

TEST(event_icon, leads_to_the_board_only_when_online) {
    for (const bool online : {true, false}) {
        online_stage play;
        play.server.online = online;
        play.tap(play.the<event_icon>());
        EXPECT_EQ(play.game().asked.ims2, play.game().texts.basics(online ? "event1_guide" : "event2_guide"));
        play.ok().step(150);
        EXPECT_EQ(play.device.opened, online ? std::vector<std::string>{"events"} : std::vector<std::string>{});
    }
}

TEST(online_play, is_unharmed_by_a_server_that_is_down_silent_or_talks_rubbish) {
    // Whatever is asked gets the same answer, or none.
    const auto play_against = [](std::optional<int> status, const std::string& body) {
        online_stage play;
        const auto serve = [&] {
            // An answer can lead to new requests, so three rounds are served with frames in
            // between.
            for (int round = 0; round < 3; ++round, play.step(2)) {
                while (status && !play.server.waiting.empty()) {
                    play.server.answer(std::string{play.server.waiting.front().path}, body, *status);
                }
            }
        };
        play.state().nickname = "Mina";
        play.state().gold = 77;
        serve();
        play.tap(play.the<ranking_icon>());
        serve();
        play.close_popups();
        play.visit(zone::shop).tap(play.the<npc2>());
        serve();
        // If the server answers, this is also the coupon text of the slots, so a matching text
        // alone must not be enough to redeem.
        play.finger().answer(body);
        play.close_popups().enter(room_id::village);
        serve();

        EXPECT_FALSE(play.game().popup_open());
        EXPECT_FALSE(play.the<blacklist>().view_lock);
        EXPECT_FALSE(play.state().date);
        EXPECT_EQ(play.state().gold, 77);
        EXPECT_EQ(play.state().ranking_day, 0);
        EXPECT_TRUE(play.state().coupon_reuse_lock_list.empty());
    };
    play_against(std::nullopt, "");
    play_against(0, "");
    // Here the date and the banned id are well formed, so the status alone must disqualify them.
    play_against(500, "20260310120000 123456789012.");
    play_against(200, "<h1>Welcome to the hotel</h1>");
    // The length is given because the text starts with a zero byte, which would otherwise end it
    // at once.
    play_against(200, {"\0\xFF@/./1", 7});
}

} // namespace dornwick
