// The title picture with its tip, and behind it the hidden load of a backup for players whom support has given a code.
#pragma once

#include "core/actor.h"

#include <array>
#include <string>
#include <string_view>

namespace dornwick {

class title final : public actor {
public:
    title() { sprite = spr::title; }

    void on_create() override;
    void on_tap() override;
    void on_http(const http_answer& answer) override;
    void on_prompt(request_id prompt, const std::string& typed) override;
    void draw(canvas& screen) const override;

    void load_chosen_backup() { load_due_.set(1); }

private:
    // Slots 1 and 2 are the two halves of the picture and the two backup folders. The server also has a slot 0.
    struct slot {
        request_id request{};
        std::string info_load_open_key;
        int load_open = 0; // quick taps
    };

    void forget_taps();
    void offer_backup();
    void load();
    std::string_view folder() const;

    std::array<slot, 3> slots_;
    int msg_t_ = 0; // the slot whose code was asked for
    request_id prompt_{};
    std::string_view tip_message_;
    alarm taps_expire_{this, &title::forget_taps};
    alarm load_due_{this, &title::load};
};

} // namespace dornwick
