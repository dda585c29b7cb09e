// The audio port on SDL2_mixer. Effects are decoded when first played; music is streamed, one track at a time.
#pragma once

#include "engine/ports.h"
#include "host/sdl.h"
#include "host/shipped_files.h"

#include <SDL_mixer.h>

#include <optional>

namespace host {

class sdl_audio final : public engine::audio {
public:
    // Throws when there is no audio device.
    explicit sdl_audio(shipped_files files);

    void play(engine::sound which) override { start(which, 0); }
    void loop(engine::sound which) override { start(which, forever); }
    void stop(engine::sound which) override;
    void set_gain(engine::sound which, double gain, int fade_milliseconds) override;
    bool playing(engine::sound which) const override;

    // Carries the fades on; once a frame. While hushed, the music waits and no effect starts.
    void update(bool hushed);

private:
    static constexpr int forever = -1;

    struct voice {
        owned<Mix_Chunk, Mix_FreeChunk> effect;
        double gain = 1;
        double wanted_gain = 1;
        int fade_frames = 0;
    };

    void start(engine::sound which, int repeats);
    void start_track(engine::sound which, int repeats);
    void start_effect(engine::sound which, int repeats);
    void apply_gain(engine::sound which);
    voice& voice_of(engine::sound which) { return voices_[static_cast<std::size_t>(which)]; }

    shipped_files files_;
    started device_;
    std::vector<voice> voices_;
    std::vector<std::optional<engine::sound>> channels_; // what each was given last
    owned<Mix_Music, Mix_FreeMusic> stream_;
    std::optional<engine::sound> track_;
    bool hushed_ = false;
};

} // namespace host
