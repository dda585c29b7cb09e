// The two fades that show the logo: the long one at launch and the short one at every entry to the village.
#pragma once

#include "core/fade.h"

namespace dornwick {

class room_fade_title final : public curtain {
public:
    room_fade_title() { alpha = 1; }

    void on_step() override;
    void draw(canvas& screen) const override;

private:
    enum class phase : std::uint8_t { revealing_logo, showing_logo, hiding_logo, revealing_title };

    void hide_logo() { phase_ = phase::hiding_logo; }

    phase phase_ = phase::revealing_logo;
    alarm logo_seen_{this, &room_fade_title::hide_logo};
};

class room_fade_village final : public curtain {
public:
    room_fade_village() { hush_.set(1); }

    void on_step() override;
    void draw(canvas& screen) const override;

private:
    void stop_music();

    bool clearing_ = false;
    alarm hush_{this, &room_fade_village::stop_music};
};

} // namespace dornwick
