/*
 * Plays two fades over the logo, each a small state machine advanced once a frame by on_step().
 * Both draw the logo first and the curtain over it, and destroy themselves once the last clearing
 * is done.
 */
#include "frame/logo_fades.h"

#include "core/game.h"
#include "engine/canvas.h"
#include "frame/settings/sound_ctrl.h"

namespace dornwick {

void room_fade_title::on_step() {
    constexpr double step = 0.02;
    // No branch serves showing_logo: the fade rests there until the alarm calls hide_logo().
    if (phase_ == phase::revealing_logo && clear(step)) {
        phase_ = phase::showing_logo;
        logo_seen_.set(30);
    } else if (phase_ == phase::hiding_logo && darken(step)) {
        phase_ = phase::revealing_title;
    } else if (phase_ == phase::revealing_title && clear(step)) {
        destroy();
        // The settings are not loaded yet, so this track plays whatever they say.
        game().ports.audio.set_gain(sound::title, music_gain, ramp_milliseconds);
        game().ports.audio.loop(sound::title);
    }
}

void room_fade_title::draw(canvas& screen) const {
    // Dropped once the curtain has closed over the logo, so that it opens on the title.
    if (phase_ != phase::revealing_title) screen.sprite(spr::game_logo, {0, 0}, {.scale = {2, 2}});
    curtain::draw(screen);
}

void room_fade_village::stop_music() {
    sound_stop_background(game());
}

void room_fade_village::on_step() {
    constexpr double step = 0.05;
    if (!clearing_) {
        // Clearing starts a frame after the curtain has closed.
        clearing_ = darken(step);
    } else if (clear(step)) {
        destroy();
        game().ports.audio.loop(sound::village);
    }
}

void room_fade_village::draw(canvas& screen) const {
    if (!clearing_) screen.sprite(spr::game_logo, {0, 0}, {.frame = 1});
    curtain::draw(screen);
}

} // namespace dornwick
