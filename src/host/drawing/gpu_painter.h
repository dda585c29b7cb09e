// Paints with SDL's renderer, which hands the work to the graphics card.
#pragma once

#include "host/drawing/painter.h"

namespace host {

// False without OpenGL, and where it is only imitated on the processor. Video must have been started.
bool has_graphics_card();

class gpu_painter final : public painter {
public:
    explicit gpu_painter(SDL_Window& window);

    engine::point size() const override;
    void clear(const SDL_Rect& viewport) override;
    int longest_stamp_side() const override;
    std::unique_ptr<stamp> make_stamp(bitmap picture) override;
    void fill(const SDL_Rect& area, SDL_Color paint) override;
    void fill_rounded(const engine::rect& area, double radius, SDL_Color paint) override;
    void present() override { SDL_RenderPresent(renderer_.get()); }
    bitmap pixels() const override;

private:
    owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
};

} // namespace host
