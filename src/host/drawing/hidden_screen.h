// A screen of 1280 by 720 that needs no display, drawn on by the same code and the same kind of renderer as the window.
#pragma once

#include "host/drawing/sdl_surface.h"

namespace host {

class hidden_screen {
public:
    explicit hidden_screen(const shipped_files& files = {});

    SDL_Renderer& renderer() { return *renderer_; }
    sdl_surface& surface() { return surface_; }
    // What has been drawn since the frame began.
    bitmap pixels();
    void save_png(const std::filesystem::path& file);

private:
    started video_;
    owned<SDL_Window, SDL_DestroyWindow> window_;
    owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    sdl_surface surface_;
};

} // namespace host
