// The base of the controls whose feature needs the server, and opens only for the latest version of the game.
#pragma once

#include "core/game.h"
#include "persistence/online/web_system.h"

namespace dornwick {

template <std::derived_from<actor> Family = actor>
class gated_icon : public Family {
public:
    void on_tap() final {
        if (!this->game().popup_open()) gate().wait_at_gate(*this);
    }
    void on_step() final {
        if (this->game().can_ask_text() && gate().let_through(*this)) open_feature();
    }

protected:
    explicit gated_icon(spr picture) {
        this->sprite = picture;
        this->depth = -770;
    }

private:
    // No text prompt is open when this is called.
    virtual void open_feature() = 0;

    web_system& gate() { return *this->game().template first<web_system>(); }
};

} // namespace dornwick
