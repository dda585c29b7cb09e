// The ban list: the village of a player who is on it stays black.
#pragma once

#include "core/actor.h"

namespace dornwick {

// Every id on the list is followed by a full stop.
bool is_banned(std::string_view list, whole code_id);

class blacklist final : public actor {
public:
    blacklist();

    void on_http(const http_answer& answer) override;
    void draw(canvas& screen) const override;

    bool view_lock = false;

private:
    void ask_when_online();

    request_id list_request_{};
    alarm next_try_{this, &blacklist::ask_when_online};
};

} // namespace dornwick
