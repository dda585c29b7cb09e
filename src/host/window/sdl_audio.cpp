/*
 * Plays sounds through SDL_mixer: those marked as music on its single music stream, the others on
 * one of 32 channels. Gain and fade belong to the sound rather than to a channel, so they last
 * from one playing to the next. Fades move only when update is called.
 */
#include "host/window/sdl_audio.h"

#include "engine/world.h"

#include <algorithm>

namespace host {

using namespace engine;

namespace {

constexpr int sample_rate = 44100;
constexpr int buffer_samples = 1024;
constexpr int channel_count = 32;
constexpr int any_channel = -1;

void close_device() {
    Mix_CloseAudio();
    Mix_Quit();
}

} // namespace

// The device is declared before the voices and the stream, so these are freed first, while the
// mixer is still open.
sdl_audio::sdl_audio(shipped_files files)
    : files_(std::move(files)), device_(Mix_OpenAudio(sample_rate, MIX_DEFAULT_FORMAT, 2, buffer_samples) == 0,
                                        close_device, "there is no audio device, so the game is silent"),
      voices_(sound_table.size()), channels_(Mix_AllocateChannels(channel_count)) {}

// A sound that can't be decoded stays silent: that is no reason to end a game.
void sdl_audio::start(sound which, int repeats) {
    if (info(which).music) return start_track(which, repeats);
    // While hushed, a single effect is dropped for good, but a loop still starts.
    if (!hushed_ || repeats == forever) start_effect(which, repeats);
}

void sdl_audio::start_track(sound which, int repeats) {
    stream_.reset(Mix_LoadMUS(files_.sound(which).c_str()));
    track_ = which;
    // Needs track_ to be set already, because the music volume is changed only for the current
    // track.
    apply_gain(which);
    if (stream_) Mix_PlayMusic(stream_.get(), repeats);
}

void sdl_audio::start_effect(sound which, int repeats) {
    auto& effect = voice_of(which).effect;
    if (!effect) effect.reset(Mix_LoadWAV(files_.sound(which).c_str()));
    if (!effect) return;
    apply_gain(which);
    int channel = Mix_GroupAvailable(any_channel);
    // With all 32 channels busy, the sound that has played longest gives way.
    if (channel < 0) channel = Mix_GroupOldest(any_channel);
    channel = Mix_PlayChannel(channel, effect.get(), repeats);
    // The entry stays after the sound has ended, which is why playing() also asks the mixer.
    if (channel >= 0) channels_[channel] = which;
}

void sdl_audio::stop(sound which) {
    if (track_ == which) Mix_HaltMusic();
    for (int channel = 0; channel < std::ssize(channels_); ++channel) {
        if (channels_[channel] == which) Mix_HaltChannel(channel);
    }
}

bool sdl_audio::playing(sound which) const {
    for (int channel = 0; channel < std::ssize(channels_); ++channel) {
        if (channels_[channel] == which && Mix_Playing(channel)) return true;
    }
    return track_ == which && Mix_PlayingMusic();
}

void sdl_audio::set_gain(sound which, double gain, int fade_milliseconds) {
    voice& changed = voice_of(which);
    changed.wanted_gain = std::clamp(gain, 0.0, 1.0);
    // At 30 frames a second, 500 ms make 15 frames; 33 ms or less round down to 0 and the gain
    // jumps at once.
    changed.fade_frames = fade_milliseconds * frames_per_second / 1000;
    if (changed.fade_frames > 0) return;
    changed.gain = changed.wanted_gain;
    apply_gain(which);
}

void sdl_audio::update(bool hushed) {
    hushed_ = hushed;
    // Repeated at each update, so a track started while hushed is paused too.
    hushed ? Mix_PauseMusic() : Mix_ResumeMusic();
    for (std::size_t number = 0; number < voices_.size(); ++number) {
        voice& each = voices_[number];
        if (each.fade_frames <= 0) continue;
        // Divides what is left by the frames left, so it lands on the wanted gain: from 1 to 0 in
        // four frames goes 0.75, 0.5, 0.25, 0.
        each.gain += (each.wanted_gain - each.gain) / each.fade_frames--;
        apply_gain(static_cast<sound>(number));
    }
}

void sdl_audio::apply_gain(sound which) {
    const voice& heard = voice_of(which);
    const int volume = static_cast<int>(rounded(heard.gain * MIX_MAX_VOLUME));
    if (heard.effect) Mix_VolumeChunk(heard.effect.get(), volume);
    if (track_ == which) Mix_VolumeMusic(volume);
}

} // namespace host
