/*
 * Runs a game without a window, with a canned server and a puppet finger, and saves what it draws.
 * Input goes through the finger, and most actions end in settle, which waits for a fade to pass,
 * so calls can be chained without counting frames. Waits are bounded, and a failure names the last
 * picture taken, which tells how far the series got.
 */
#include "gallery/studio.h"

#include "core/fade.h"
#include "core/message_box.h"
#include "frame/launch.h"
#include "persistence/online/ranking_board.h"
#include "persistence/online/web_system.h"

namespace dornwick {

namespace {

// Fixed, so that chance falls the same way in each run.
constexpr std::uint64_t seed = 7;
constexpr int patience = 3000; // frames

std::string full_board() {
    constexpr std::array names{"Haneul", "WideWombat99", "Bori", "Dalnim", "Maru7", "Sol", "Gureum"};
    ranking_board board;
    for (whole rank = 0; rank < 20; ++rank) {
        // Scores fall with the rank, so the board is built in order: the full score, then a half,
        // a fifth, a tenth. Names repeat after seven rows, while the last number differs in each
        // row.
        board.push_back({2'480'310 / (1 + rank * rank), names[rank % names.size()], 200'000'000'000 + rank});
    }
    return board_text(board);
}

std::string answer_to(std::string_view path) {
    if (path.starts_with("time/")) return "20260115120000";
    if (path.starts_with("version/")) return std::string{game_version};
    // Any other path gets an empty body, still with status 200, so posts succeed too.
    return path == "ranking_system/name.txt" ? full_board() : "";
}

} // namespace

photographer::photographer(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
}

void photographer::keep(const std::string& name) {
    screen_.save_png(folder_ / (name + ".png"));
}

request_id canned_http::get(std::string_view path) {
    // The answer is queued at once but reaches the game only at its next poll, which empties the
    // queue. The numbers of requests start at 1.
    return answers_.emplace_back(http_answer{request_id{++sent_}, true, 200, answer_to(path)}).id;
}

// Members are set up in the order of their declaration: the ports must come before game_, which is
// launched on them, and game_ before finger_, which plays it.
studio::studio(const tables& data, photographer& camera)
    : game_(launch({audio_, server_, device_, disk_}, data, {}, seed)), finger_(*game_), camera_(camera) {}

studio& studio::shoot(const std::string& name) {
    game_->draw(camera_.screen());
    camera_.keep(name);
    last_picture_ = name;
    return *this;
}

studio& studio::step(int frames) {
    finger_.step(frames);
    return *this;
}

studio& studio::step_until(const std::function<bool()>& condition) {
    // The condition is tested before the first step, so no frame passes if it holds already.
    for (int waited = 0; !condition(); ++waited) {
        if (waited == patience) throw std::runtime_error{"waited in vain after the picture " + last_picture_};
        finger_.step();
    }
    return *this;
}

studio& studio::settle() {
    // A fade may start a few frames after the tap; without the four steps the wait could end
    // before it has begun.
    return step(4).step_until([&] { return !game_->exists<curtain>(); });
}

studio& studio::enter(room_id room) {
    game_->room_goto(room);
    return settle();
}

studio& studio::tap(point at) {
    finger_.tap(at);
    return settle();
}

studio& studio::double_tap(const instance& target) {
    finger_.double_tap(on_screen(target));
    return settle();
}

studio& studio::drag(const instance& what, point to) {
    finger_.press(on_screen(what));
    finger_.move(to);
    // The game gets one frame with the finger at the goal before it lifts.
    finger_.step();
    finger_.release();
    return settle();
}

studio& studio::ok() {
    return tap(the<text_box_ok_background>());
}

studio& studio::dismiss() {
    game_->close_popups();
    return settle();
}

studio& studio::choose(int tile) {
    constexpr point right_arrow{285, 50};
    // Four tiles are in reach, at x 85, 135, 185 and 235. Tile 7 takes four taps on the arrow and
    // is then tapped at 235. A selector that is already scrolled would give the wrong tile.
    for (; tile > 3; --tile) tap(right_arrow);
    return tap({85.0 + 50 * tile, 50});
}

} // namespace dornwick
