/*
 * Sets up SDL's offscreen video, a window and a painter in turn, so that drawn frames can be saved
 * as PNG.
 */
#include "host/drawing/hidden_screen.h"

#include <SDL_image.h>

namespace host {

namespace {

constexpr int width = 1280;
constexpr int height = 720;
constexpr auto failure = "there is nothing to draw with";

} // namespace

// The members' order matters: each needs the one before, and they are destroyed in reverse.
hidden_screen::hidden_screen(const shipped_files& files, painted_by by)
    : video_(SDL_VideoInit("offscreen") == 0, SDL_VideoQuit, failure),
      window_(require(SDL_CreateWindow("", 0, 0, width, height, window_flags_for(by)), failure)),
      painter_(make_painter(*window_, by)), surface_(*painter_, files) {}

void hidden_screen::save_png(const std::filesystem::path& file) const {
    require(IMG_SavePNG(pixels().surface(), file.c_str()) == 0, file.string() + " can't be written");
}

} // namespace host
