// A screen of 1280 by 720 that needs no display, drawn on by the same code as the window.
#pragma once

#include "host/drawing/sdl_surface.h"

namespace host {

class hidden_screen {
public:
    explicit hidden_screen(const shipped_files& files = {}, painted_by by = painted_by::processor);

    painter& painted() { return *painter_; }
    sdl_surface& surface() { return surface_; }
    // What has been drawn since the frame began.
    bitmap pixels() const { return painter_->pixels(); }
    void save_png(const std::filesystem::path& file) const;

private:
    started video_;
    owned<SDL_Window, SDL_DestroyWindow> window_;
    std::unique_ptr<painter> painter_;
    sdl_surface surface_;
};

} // namespace host
