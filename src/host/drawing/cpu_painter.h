// Paints pixel by pixel, for machines without a graphics card. An imitated OpenGL takes several times as long over the
// same picture, and SDL's own software renderer can't sample smoothly what it turns or tints.
#pragma once

#include "host/drawing/painter.h"

namespace host {

class cpu_painter final : public painter {
public:
    explicit cpu_painter(SDL_Window& window);

    engine::point size() const override;
    void clear(const SDL_Rect& viewport) override;
    int longest_stamp_side() const override { return 1 << 15; }
    std::unique_ptr<stamp> make_stamp(bitmap picture) override;
    void fill(const SDL_Rect& area, SDL_Color paint) override;
    void fill_rounded(const engine::rect& area, double radius, SDL_Color paint) override;
    void present() override;
    bitmap pixels() const override;

private:
    SDL_Window& window_;
    SDL_Rect viewport_{};
    bitmap page_{1, 1}; // what the viewport shows
};

} // namespace host
