// The link to the server's clock, and the version gate through which every online feature opens.
#pragma once

#include "core/actor.h"

#include <optional>

namespace dornwick {

constexpr std::string_view game_version = "1.0.928";

enum class version_check : std::uint8_t { current, outdated, failed };

// The digits of a version count as one number, so "1.1.0" is older than "1.0.928".
version_check check_version(std::string_view latest);

// Exactly one exists from launch on.
class web_system final : public actor {
public:
    web_system();

    void on_create() override;
    void on_http(const http_answer& answer) override;
    void on_step() override;
    void on_end_step() override;
    void draw(canvas& screen) const override;

    // Asks for the latest version on behalf of an icon, which takes the place of any other that waits.
    void wait_at_gate(actor& icon);
    // True once, when the icon waits and the version has proved current.
    bool let_through(const actor& icon);

private:
    std::optional<version_check> verdict() const;
    void clear_gate();
    void tick();

    request_id time_request_{};
    std::optional<double> server_time_; // until the village is there to catch up in
    alarm time_pause_{this};            // an answer takes effect in the frame after its own
    alarm tick_{this, &web_system::tick};

    request_id version_request_{};
    handle<actor> target_name_;             // the icon that waits
    std::optional<version_check> wed_open_; // what the server has said to it
    alarm version_pause_{this};
};

} // namespace dornwick
