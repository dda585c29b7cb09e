/*
 * Runs a whole game for a test and turns taps and waits into frames. relaunch builds the game on
 * the stage's ports and gives the finger the new game; the other methods then act through these
 * two. Waits go through step_until, which throws rather than run on for ever.
 */
#include "support/stage.h"

#include "core/fade.h"
#include "core/message_box.h"
#include "engine/folder_disk.h"
#include "frame/launch.h"

namespace dornwick {

const tables& shipped_tables() {
    static const tables data = load_tables(memory_disk{}, folder_disk{"data"});
    return data;
}

stage::stage(std::uint64_t seed, const tables& data) : data_(data), seed_(seed) {
    relaunch();
}

stage& stage::relaunch() {
    game_.reset();
    audio = {};
    server.waiting.clear();
    // The result is dropped: this empties the answers that the old game had not yet fetched.
    server.poll();
    const settings addresses{.store_page = "store", .board_page = "board", .board_events_page = "events"};
    game_ = launch({audio, *network_, device, disk}, data_, addresses, seed_++);
    finger_.emplace(*game_);
    return *this;
}

stage& stage::relaunch_on(http& network) {
    network_ = &network;
    return relaunch();
}

stage& stage::enter(room_id room) {
    game_->room_goto(room);
    // The two frames come first, since wait_for_fade returns at once while there is no curtain.
    return step(2).wait_for_fade();
}

stage& stage::step(int frames) {
    finger_->step(frames);
    return *this;
}

stage& stage::step_until(const std::function<bool()>& condition, int most_frames) {
    // A condition that holds already costs no frame; with a limit of 3000 it is asked up to 3001
    // times.
    for (int waited = 0; !condition(); ++waited) {
        if (waited == most_frames) throw std::logic_error{"waited " + std::to_string(waited) + " frames in vain"};
        step();
    }
    return *this;
}

stage& stage::wait_for_fade() {
    return step_until([&] { return !game_->exists<curtain>(); });
}

stage& stage::tap(point at) {
    finger_->tap(at);
    return *this;
}

stage& stage::double_tap(point at) {
    finger_->double_tap(at);
    return *this;
}

stage& stage::drag(point from, point to) {
    finger_->press(from);
    finger_->move(to);
    finger_->step();
    finger_->release();
    return *this;
}

std::optional<message> stage::asking() const {
    return game_->exists<text_box_background>() ? std::optional{game_->imf} : std::nullopt;
}

stage& stage::ok() {
    return tap(the<text_box_ok_background>());
}

stage& stage::no() {
    return tap(the<text_box_no_background>());
}

} // namespace dornwick
