/*
 * Runs the real SDL sound output on a driver without a device, and checks playing, gains, fades,
 * pausing and crowded channels.
 */
#include "assets/names.h"
#include "host/window/sdl_audio.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using engine::sound;

class speakers : public testing::Test {
protected:
    speakers() {
        // The driver must be chosen before sdl_audio opens the device. That is why audio is an
        // optional filled here and not a plain member, which would be built before this body runs.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        audio.emplace(shipped_files{});
    }

    std::optional<sdl_audio> audio;
};

TEST_F(speakers, play_and_stop_every_sound) {
    for (std::size_t number = 0; number < engine::sound_table.size(); ++number) {
        const auto which = static_cast<sound>(number);
        // Looped, so that a short sound cannot run out before it is checked.
        audio->loop(which);
        EXPECT_TRUE(audio->playing(which)) << info(which).name;
        audio->stop(which);
        EXPECT_FALSE(audio->playing(which)) << info(which).name;
    }
}

TEST_F(speakers, keep_a_gain_for_each_track_and_fade_it) {
    audio->set_gain(sound::village, 0.5, 0);
    audio->loop(sound::title);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    audio->loop(sound::village);
    // Stopping a track that has already been replaced must not stop its successor.
    audio->stop(sound::title);
    EXPECT_TRUE(audio->playing(sound::village));
    audio->set_gain(sound::village, 0, 1000);
    // Fifteen updates at thirty a second are half of the 1000 ms, so the gain falls from 0.5 to
    // 0.25.
    for (int frame = 0; frame < 15; ++frame) audio->update(false);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
}

TEST_F(speakers, keep_their_track_through_a_hush) {
    audio->loop(sound::village);
    audio->update(true);
    audio->play(sound::lv_up);
    EXPECT_FALSE(audio->playing(sound::lv_up));
    EXPECT_TRUE(Mix_PausedMusic() && audio->playing(sound::village));
    audio->update(false);
    EXPECT_FALSE(Mix_PausedMusic());
}

TEST_F(speakers, make_room_for_a_new_effect_in_a_din) {
    // Loops do not end by themselves, so no channel becomes free on its own.
    for (int i = 0; i < 100; ++i) audio->loop(sound::coin);
    audio->loop(sound::lv_up);
    EXPECT_TRUE(audio->playing(sound::lv_up));
}

} // namespace
} // namespace host
