/*
 * Runs the ranking from nickname to board. The icon asks for a nickname first and opens the window
 * on a later tap, once one is set. The window compares days to choose between the server and the
 * cached board. An answer is parsed, held for a frame, merged with the player's record, uploaded
 * if that changed it, and cached; the day is stored last, so until then the next opening asks the
 * server again.
 */
#include "persistence/online/ranking.h"

#include "core/fonts.h"
#include "engine/ini.h"
#include "persistence/online/game_clock.h"
#include "persistence/online/wire.h"
#include "persistence/store/attempt.h"

namespace dornwick {

namespace {

constexpr whole highest_score = 999'999'999'999'999;
constexpr std::size_t rows_uploaded = 20;
constexpr std::size_t rows_shown = 19;
constexpr int no_board_yet = 404;
constexpr std::string_view cache_file = "rank_back.ini";

// The result is a view into the caller's rows, so it lasts no longer than they do.
std::span<const ranking_record> best(std::span<const ranking_record> rows, std::size_t most) {
    return rows.first(std::min(rows.size(), most));
}

ranking_board read_cache(const game& game) {
    ini cache;
    attempt(game, "read the ranking", [&] { cache = ini::parse(game.ports.disk.read(cache_file).value_or("")); });
    // Text that isn't a board gives an empty one, so the window opens without rows.
    return read_board(cache.text("save", "0")).value_or(ranking_board{});
}

void write_cache(const game& game, const ranking_board& board) {
    ini cache;
    cache.set("save", "0", board_text(board));
    attempt(game, "keep the ranking", [&] { game.ports.disk.write(cache_file, cache.serialise()); });
}

} // namespace

void ranking_icon::open_feature() {
    game().play(sound::click);
    if (game().state.nickname.empty()) {
        asked_ = game().ask_text("사용할 닉네임을 입력해주세요. (3자~12자의 영문자. 숫자 포함 가능)");
    } else {
        game().create<ranking_system>();
    }
}

void ranking_icon::on_prompt(request_id prompt, const std::string& typed) {
    if (prompt != asked_) return;
    nn_var = typed;
    // Other characters are removed before the test: "ab-1" becomes "ab1" and passes with its
    // three, while "12345" fails for want of a letter.
    std::erase_if(nn_var, [](char c) { return !is_letter(c) && !is_digit(c); });
    if (!is_nickname(nn_var)) return;
    game().play(sound::click);
    game().m_s(message::nickname,
               {"닉네임 설정", "[" + nn_var + "] 이라는 닉네임을 사용하겠습니까?", "사용하기", "취소하기"});
}

// The name comes from the icon, which checked it before asking, so the icon must still exist when
// the player agrees.
void confirm_nickname(game& game) {
    const auto* icon = game.first<ranking_icon>();
    if (!icon) return;
    game.state.nickname = icon->nn_var;
    game.save_at_once(game.state.nickname);
    game.play(sound::click);
}

ranking_system::ranking_system() {
    sprite = spr::ranking;
    depth = -990;
}

void ranking_system::on_create() {
    const auto& state = game().state;
    // The score is taken once, at opening, and held within 0 and 999999999999999.
    own_ = {std::clamp<whole>(state.training_dps[0], 0, highest_score), state.nickname, state.code_id};
    // Until the answer is in, the board is empty and the window shows just its headings.
    if (earlier_day(state.ranking_day, today(state))) {
        board_request_ = game().ports.http.get("ranking_system/name.txt");
    } else {
        board_ = read_cache(game());
    }
}

// An upload replaces everybody's records, so none is sent unless the server has said what it holds.
void ranking_system::on_http(const http_answer& answer) {
    if (answer.id != board_request_ || !answer.completed) return;
    // With no board on the server, the player's record becomes the first one. The day isn't stored
    // here, so the next opening asks again and can fetch that board.
    if (answer.status == no_board_yet) return upload({&own_, 1});
    if (auto board = read_board(answer.body); board && answer.ok()) {
        received_ = std::move(*board);
        exchange_due_.set(1);
    }
}

void ranking_system::exchange() {
    board_ = std::move(received_);
    // merge_record() also sorts, so it must run before the best rows are taken, and the cached
    // board is in order even when nothing is uploaded.
    if (merge_record(board_, own_)) upload(best(board_, rows_uploaded));
    write_cache(game(), board_);
    auto& state = game().state;
    state.ranking_day = today(state);
    game().save_at_once(state.ranking_day);
}

void ranking_system::upload(std::span<const ranking_record> rows) {
    game().ports.http.get("ranking_system/ranking_dps_list.php?name=" + board_text(rows));
}

std::span<const ranking_record> ranking_system::shown_rows() const {
    return best(board_, rows_shown);
}

void ranking_system::draw(canvas& screen) const {
    draw_self(screen);
    draw_row(screen, 5, {"순위", "닉네임", "아이디", "점수"}, {white, {128, 128, 128}});

    // This stays if the player is below the last row shown, even when the board holds their
    // record.
    std::string own_place = "없음";
    int number = 0;
    for (const auto& [score, nickname, code_id] : shown_rows()) {
        const auto place = std::to_string(++number) + "위";
        // Compared by id, since two players may have the same nickname.
        const bool own = code_id == own_.code_id;
        if (own) own_place = place;
        draw_row(screen, 10 + 7 * number, {place, nickname, std::to_string(code_id), std::to_string(score)},
                 own ? yellow : black);
    }
    screen.text({x + 10, y + 162}, "[" + own_.nickname + " 님의 DPS 랭킹 순위 " + own_place + "] 1일 1회 갱신",
                prose(black));
}

void ranking_system::draw_row(canvas& screen, double top, const std::array<std::string, 4>& cells, tint paint) const {
    constexpr std::array columns{10.0, 40.0, 100.0, 160.0};
    constexpr double cell_width = 56;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // A nickname of wide letters shrinks rather than run into the id.
        const double scale = cell_width / std::max(screen.text_width(cells[i]), 2 * cell_width);
        screen.text({x + columns[i], y + top + (0.5 - scale) * typeface_line / 2}, cells[i], prose(paint, scale));
    }
}

} // namespace dornwick
