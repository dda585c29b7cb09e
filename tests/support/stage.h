// A whole game on fake ports, and a finger to play it with.
#pragma once

#include "core/game.h"
#include "core/tables.h"
#include "engine/puppet.h"
#include "support/fakes.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace dornwick {

const tables& shipped_tables();

class stage {
public:
    // Starts in the title room.
    explicit stage(std::uint64_t seed = 1, const tables& data = shipped_tables());

    // Quits without saving and launches again on the same disk.
    stage& relaunch();
    // The same, and from then on with this port in place of the scripted server. It must outlive the game.
    stage& relaunch_on(http& network);
    // Goes there at once and waits until the room is ready to be played.
    stage& enter(room_id room);

    dornwick::game& game() { return *game_; }
    game_state& state() { return game_->state; }
    // The oldest instance of a type; the test fails if there is none.
    template <class T>
    T& the() {
        T* found = game_->first<T>();
        if (!found) throw std::logic_error{"there is no " + testing::internal::GetTypeName<T>()};
        return *found;
    }
    template <class T>
    int count() {
        return game_->count<T>();
    }

    stage& step(int frames = 1);
    // Steps until the condition holds; the test fails if it never does.
    stage& step_until(const std::function<bool()>& condition, int most_frames = 3000);
    stage& wait_for_fade();

    // Points are pixels of the view; an instance is touched in the middle of its box.
    point on_screen(const instance& target) const { return target.box().centre() - game_->view; }
    stage& tap(point at);
    stage& tap(const instance& target) { return tap(on_screen(target)); }
    stage& double_tap(point at);
    stage& double_tap(const instance& target) { return double_tap(on_screen(target)); }
    // Presses, jumps to the goal, rests there for a frame and releases.
    stage& drag(point from, point to);
    stage& drag(const instance& what, point to) { return drag(on_screen(what), to); }
    stage& drag(const instance& what, const instance& onto) { return drag(on_screen(what), on_screen(onto)); }
    puppet& finger() { return *finger_; }

    // The id of the message box, while one is open.
    std::optional<message> asking() const;
    stage& ok();
    stage& no();

    // How often a sound was played since this was last asked of it.
    int heard(sound which) { return static_cast<int>(std::erase(audio.played, which)); }

    heard_audio audio;
    scripted_http server;
    still_device device;
    memory_disk disk;

private:
    const tables& data_;
    std::uint64_t seed_;
    http* network_ = &server;
    std::unique_ptr<dornwick::game> game_;
    std::optional<puppet> finger_;
};

// A new game that stands in the village.
class village_stage : public stage {
public:
    explicit village_stage(std::uint64_t seed = 1, const tables& data = shipped_tables()) : stage(seed, data) {
        enter(room_id::village);
    }
};

} // namespace dornwick
