#include "host/drawing/hidden_screen.h"

#include <SDL_image.h>

namespace host {

namespace {

constexpr int width = 1280;
constexpr int height = 720;
constexpr auto failure = "there is nothing to draw with";

} // namespace

hidden_screen::hidden_screen(const shipped_files& files)
    : video_(SDL_VideoInit("offscreen") == 0, SDL_VideoQuit, failure),
      window_(require(SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL), failure)),
      renderer_(require(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED), failure)),
      surface_(*renderer_, files) {}

bitmap hidden_screen::pixels() {
    bitmap shown{width, height};
    const SDL_Surface& into = *shown.surface();
    require(SDL_RenderReadPixels(renderer_.get(), nullptr, into.format->format, into.pixels, into.pitch) == 0,
            "the screen can't be read");
    return shown;
}

void hidden_screen::save_png(const std::filesystem::path& file) {
    require(IMG_SavePNG(pixels().surface(), file.c_str()) == 0, file.string() + " can't be written");
}

} // namespace host
