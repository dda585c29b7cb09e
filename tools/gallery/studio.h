// A game without a window that can be played by taps and photographed.
#pragma once

#include "core/game.h"
#include "engine/headless.h"
#include "engine/puppet.h"
#include "host/drawing/hidden_screen.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

namespace dornwick {

// Takes what has been drawn on its screen and files it under a name.
class photographer {
public:
    explicit photographer(std::filesystem::path folder);

    surface& screen() { return screen_.surface(); }
    void keep(const std::string& name);

private:
    std::filesystem::path folder_;
    host::hidden_screen screen_;
};

// A server that knows the time, the version and a full ranking board, and takes whatever it is sent.
class canned_http final : public http {
public:
    bool connected() const override { return true; }
    request_id get(std::string_view path) override;
    request_id post(std::string_view path, std::string /*body*/) override { return get(path); }
    std::vector<http_answer> poll() override { return std::exchange(answers_, {}); }

private:
    std::vector<http_answer> answers_;
    std::uint32_t sent_ = 0;
};

// Starts at the launch of a new game. Points are pixels of the view.
class studio {
public:
    studio(const tables& data, photographer& camera);

    dornwick::game& game() { return *game_; }
    puppet& finger() { return finger_; }
    // The oldest instance of a type. A picture that lacks its subject is an error.
    template <class T>
    T& the() {
        T* found = game_->first<T>();
        if (!found) throw std::runtime_error{"something is missing after the picture " + last_picture_};
        return *found;
    }

    studio& shoot(const std::string& name);
    studio& step(int frames);
    studio& step_until(const std::function<bool()>& condition);
    // Goes there at once, whatever the way there would ask of the player.
    studio& enter(room_id room);

    // Each of these waits for the fade that it may start.
    studio& tap(point at);
    studio& tap(const instance& target) { return tap(on_screen(target)); }
    studio& double_tap(const instance& target);
    studio& drag(const instance& what, point to);
    studio& ok();
    studio& dismiss();
    // Scrolls a selector from its start as far as needed, and taps the tile.
    studio& choose(int tile);

private:
    point on_screen(const instance& target) const { return target.box().centre() - game_->view; }
    studio& settle();

    silent_audio audio_;
    canned_http server_;
    still_device device_;
    memory_disk disk_;
    std::unique_ptr<dornwick::game> game_;
    puppet finger_;
    photographer& camera_;
    std::string last_picture_;
};

} // namespace dornwick
