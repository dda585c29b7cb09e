/*
 * Exercises the score board, which the game fetches, merges with the player's own score, sends
 * back if the own row was missing or outdated, and shows sorted by score. The stage sets a
 * nickname, a score and a date before it taps the icon, because without a nickname the icon asks
 * for one instead. Showing a board also notes ranking_day, and that day decides whether the next
 * tap asks the server again.
 */
#include "persistence/online/ranking.h"

#include "online_stage.h"

namespace dornwick {

namespace {

constexpr std::string_view board_path = "ranking_system/name.txt";
const std::string own = ".500.Mina.123456789012/";
const std::string rival = ".700.Joon.222222222222/";

class ranking_stage : public online_stage {
public:
    ranking_stage() {
        state().nickname = "Mina";
        state().training_dps[0] = 500;
        state().date = date_at({2026, 3, 10, 12, 0, 0});
        open<ranking_icon>();
    }

    // Answers the request for the board, and returns the board that the game sends back, if any.
    std::string exchange(const std::string& board, int status = 200) {
        EXPECT_EQ(server.answer(board_path, board, status), 1);
        step(2);
        constexpr std::string_view upload = "ranking_system/ranking_dps_list.php?name=";
        const auto sent = take_requests(upload);
        return sent.empty() ? "" : sent.front().path.substr(upload.size());
    }
    std::string shown() { return board_text(the<ranking_system>().shown_rows()); }
};

} // namespace

TEST(ranking, merges_the_own_score_and_never_wipes_a_board_that_it_has_not_seen) {
    struct exchange {
        std::string board;
        int status;
        std::string sent;
        std::string shown;
    };
    // A row is a dot, score, dot, name, dot, id and a slash; rows that break this are dropped. An
    // empty answer with status 200 is an empty board, and a 404 means there is none yet, so the
    // own row goes out, though after a 404 nothing is shown. Other failures and stray pages must
    // send nothing, because an upload would wipe the board they hide.
    for (const auto& [board, status, sent, shown] : std::to_array<exchange>({
             {"", 200, own, own},
             {".499.Old.123456789012/" + rival, 200, rival + own, rival + own},
             {own + rival, 200, "", rival + own},
             {"junk/.x.Bad.333333333333/.9.a&b.333333333333/.9.Bad.33/" + rival + ".9.Cut.4", 200, rival + own,
              rival + own},
             {"<h1>Not found</h1>", 404, own, ""},
             {"<h1>Busy</h1>", 503, "", ""},
             {rival, 500, "", ""},
             {"<p>" + own + rival, 200, "", ""},
             {"Service unavailable", 200, "", ""},
             {"", 0, "", ""},
         })) {
        SCOPED_TRACE(board);
        ranking_stage play;
        EXPECT_EQ(play.exchange(board, status), sent);
        EXPECT_EQ(play.shown(), shown);
        EXPECT_EQ(play.state().ranking_day != 0, !shown.empty());
    }
}

TEST(ranking, sends_twenty_rows_and_shows_nineteen_until_the_day_turns) {
    ranking_board crowd;
    // Scores run from 9000 down to 8976, so the own 500 ranks 26th and is not among the twenty
    // rows sent.
    for (whole rank = 0; rank < 25; ++rank) crowd.push_back({9000 - rank, "Rival", 200000000000 + rank});
    ranking_stage play;
    EXPECT_EQ(play.exchange(board_text(crowd)), board_text({crowd.data(), 20}));
    EXPECT_EQ(saved_number(play, "ranking_day"), play.state().date);

    play.close_popups();
    play.open<ranking_icon>();
    EXPECT_TRUE(play.take_requests(board_path).empty());
    EXPECT_EQ(play.shown(), board_text({crowd.data(), 19}));

    // Twelve hours after the first fetch but at the next midnight: the calendar day decides, not
    // the time elapsed.
    play.close_popups().state().date = date_at({2026, 3, 11, 0, 0, 0});
    EXPECT_EQ(play.open<ranking_icon>().take_requests(board_path).size(), 1);
}

TEST(ranking, first_asks_for_a_nickname) {
    online_stage play;
    for (const auto* refused : {"", "a.b", "12345", "abcdefghijklm", "민아민아"}) {
        ASSERT_TRUE(play.open<ranking_icon>().game().prompt());
        play.finger().answer(refused);
        EXPECT_FALSE(play.asking()) << refused;
        play.close_popups();
    }
    play.open<ranking_icon>().finger().answer(" Mi-na 7/");
    EXPECT_EQ(play.asking(), message::nickname);
    play.ok();
    EXPECT_EQ(file_at(play, "kov_var.ini").text("dornwick", "nickname"), "Mina7");
    // Confirming the name saves it but opens nothing; the board comes with the next tap.
    EXPECT_EQ(play.count<ranking_system>(), 0);
    EXPECT_EQ(play.open<ranking_icon>().count<ranking_system>(), 1);
}

} // namespace dornwick
