// Pixels in memory, and what is done to them before they become a texture.
#pragma once

#include "engine/geometry.h"
#include "host/sdl.h"

#include <cstdint>
#include <filesystem>
#include <span>

namespace host {

class bitmap {
public:
    // As loaded, the colour is not multiplied by the alpha, because not every renderer can blend one that is.
    struct pixel {
        std::uint8_t b, g, r, a;
    };

    // All transparent.
    bitmap(int width, int height);
    // Takes over a surface of any format.
    explicit bitmap(SDL_Surface* taken);
    static bitmap load(const std::filesystem::path& file);

    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    SDL_Surface* surface() const { return surface_.get(); }
    const pixel& at(int x, int y) const { return start_of(y)[x]; }
    pixel& at(int x, int y) { return start_of(y)[x]; }
    std::span<pixel> row(int y) { return {start_of(y), static_cast<std::size_t>(width())}; }

    // The bounds of the pixels that are at least this opaque; empty when there are none.
    SDL_Rect bounds(std::uint8_t least_alpha) const;
    // What lies outside the bitmap comes out transparent.
    bitmap cut(const SDL_Rect& part) const;
    // Replaces what lies there, without blending.
    void copy_onto(SDL_Surface& target, int x, int y) const;
    bitmap halved() const;
    // Gives transparent pixels their neighbour's colour. Smooth sampling would otherwise draw black into every edge.
    void bleed();

private:
    pixel* start_of(std::ptrdiff_t y) const {
        return static_cast<pixel*>(surface_->pixels) + y * (surface_->pitch / 4);
    }

    owned<SDL_Surface, SDL_FreeSurface> surface_;
};

} // namespace host
