/*
 * A tap on the left part runs a chain of two alarms. start() puts up a dummy and sets the warm-up,
 * open_window() notes the dummy's hp when that ends, and close_window() turns the hp lost since
 * into a rate. The rate becomes the last result and, if higher, the record of the mode. Further
 * taps are ignored until the chain ends or the dummy is gone.
 */
#include "activities/zones/training.h"

#include "core/fonts.h"
#include "core/game.h"
#include "units/unit_mob.h"
#include "units/unit_pet.h"

#include <algorithm>

namespace dornwick {

namespace {
constexpr int warm_up_seconds = 3;
constexpr int window_seconds = 20;
} // namespace

training_dps_icon::training_dps_icon() {
    sprite = spr::training_dps_icon;
    depth = -900;
}

void training_dps_icon::on_tap() {
    if (measuring()) return;
    const double from_left = game().pointer().at.x - x;
    // Between the two parts, above 32 and up to 37, a tap does nothing.
    if (from_left > 37) {
        game().play(sound::click);
        // After hero comes team again: (2 + 1) % 3 = 0.
        mode = static_cast<training_mode>((static_cast<int>(mode) + 1) % 3);
    } else if (from_left <= 32) {
        game().play(sound::click);
        if (party_fits_mode()) start();
    }
}

bool training_dps_icon::party_fits_mode() const {
    const auto party = game().all<unit_pet>();
    if (mode == training_mode::team) return party.count() >= 2 && party.count() <= 7;
    // Hero needs a costume and solo needs none, so both sides must agree. The count comes first,
    // so that first() has a pet to give.
    return party.count() == 1 && party.first()->unit_costume().has_value() == (mode == training_mode::hero);
}

void training_dps_icon::start() {
    if (dummy_) dummy_->destroy();
    dummy_ = create_unit_mob(game(), species::training_dummy, {screen_size.x / 2, y});
    // A window still running for a dummy that is gone must not close during the new measurement.
    window_.set(0);
    warm_up_.set(warm_up_seconds * frames_per_second);
}

void training_dps_icon::open_window() {
    if (!dummy_) return;
    hp_at_opening_ = dummy_->hp;
    window_.set(window_seconds * frames_per_second);
}

void training_dps_icon::close_window() {
    if (!dummy_) return;
    // A dummy that falls from 1000 to 400 hp gives 600 / 20 = 30.
    dps_now = to_whole((hp_at_opening_ - dummy_->hp) / window_seconds);
    whole& record = game().state.training_dps[static_cast<std::size_t>(mode)];
    record = std::max(record, dps_now);
}

void training_dps_icon::draw(canvas& screen) const {
    screen.sprite(sprite, position(), {.frame = static_cast<double>(mode)});
    screen.sprite(spr::training_dps_type, {5, 25});
    const auto [team, solo, hero] = game().state.training_dps;
    point pen{25, 28};
    for (const whole dps : {team, solo, hero, dps_now}) {
        screen.text(pen, std::to_string(dps), label(font_spr_base));
        pen.y += 8;
    }
}

} // namespace dornwick
