/*
 * Draws through an SDL renderer, with stamps as textures and rounded areas as triangles whose rim
 * fades out. After clear has set the viewport, drawing is placed relative to it until present
 * shows the frame. Whether a real graphics card is there is found out apart from the painter, with
 * a hidden window and context that are gone again when the answer is known.
 */
#include "host/drawing/gpu_painter.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace host {

using namespace engine;

namespace {

// A stamp must be destroyed before the painter that made it, because SDL frees a renderer's
// textures along with the renderer.
class texture_stamp final : public stamp {
public:
    texture_stamp(SDL_Renderer& renderer, const bitmap& picture)
        : renderer_(renderer),
          texture_(require(SDL_CreateTextureFromSurface(&renderer, picture.surface()), "no room for a texture")) {
        SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
    }

    void print(const quad& corners) const override {
        // The corners go round the quad, so two triangles that share the diagonal from 0 to 2 fill
        // it.
        constexpr std::array triangles{0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(&renderer_, texture_.get(), corners.data(), std::tuple_size_v<quad>, triangles.data(),
                           triangles.size());
    }

private:
    SDL_Renderer& renderer_;
    owned<SDL_Texture, SDL_DestroyTexture> texture_;
};

// Merely loading an imitated OpenGL takes a tenth of a second and 80 MB, which it never gives back.
bool may_have_graphics_card() {
#ifdef __LINUX__
    constexpr std::array devices{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"};
    std::error_code unreadable;
    // With an error code, a path that can't be examined counts as missing instead of throwing.
    return std::ranges::any_of(devices, [&](const char* each) { return std::filesystem::exists(each, unreadable); });
#else
    return true;
#endif
}

} // namespace

// OpenGL tells it only by the name of its renderer, and only to a context.
bool has_graphics_card() {
    if (!may_have_graphics_card()) return false;
    const owned<SDL_Window, SDL_DestroyWindow> probe{
        SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)};
    // Declared after the window, so that the context is deleted first. Without a window there is
    // no context, and the answer is no.
    const owned<void, SDL_GL_DeleteContext> context{probe ? SDL_GL_CreateContext(probe.get()) : nullptr};
    if (!context) return false;
    // Looked up at run time through SDL, so the program needn't link to OpenGL.
    const auto get_string = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = get_string ? reinterpret_cast<const char*>(get_string(GL_RENDERER)) : nullptr;
    constexpr std::array imitations{"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader"};
    return name && std::ranges::none_of(imitations, [&](const char* each) { return SDL_strstr(name, each); });
}

gpu_painter::gpu_painter(SDL_Window& window)
    : renderer_(require(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC), "the window can't be drawn")) {
    // Holds for plain fills and for geometry without a texture. Without it translucent paint would
    // cover what lies beneath, and the rim of a rounded area wouldn't fade.
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

point gpu_painter::size() const {
    return size_from(SDL_GetRendererOutputSize, renderer_.get());
}

void gpu_painter::clear(const SDL_Rect& viewport) {
    SDL_RenderSetViewport(renderer_.get(), &viewport);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    // SDL clears the whole target regardless of the viewport, so the borders around it turn black
    // too.
    SDL_RenderClear(renderer_.get());
}

int gpu_painter::longest_stamp_side() const {
    SDL_RendererInfo chip{};
    SDL_GetRendererInfo(renderer_.get(), &chip);
    const int limit = std::min(chip.max_texture_width, chip.max_texture_height);
    // A limit of 0 means that the renderer states none.
    return limit > 0 ? limit : std::numeric_limits<int>::max();
}

std::unique_ptr<stamp> gpu_painter::make_stamp(bitmap picture) {
    // Must come before the upload, as the texture is sampled smoothly. The picture was passed by
    // value, so the caller's own is untouched.
    picture.bleed();
    return std::make_unique<texture_stamp>(*renderer_, picture);
}

void gpu_painter::fill(const SDL_Rect& area, SDL_Color paint) {
    SDL_SetRenderDrawColor(renderer_.get(), paint.r, paint.g, paint.b, paint.a);
    SDL_RenderFillRect(renderer_.get(), &area);
}

// A solid fan within a rim that fades out.
void gpu_painter::fill_rounded(const rect& area, double radius, SDL_Color paint) {
    // Larger corners get more segments, but slowly: a radius of 16 gives 2 + 4 = 6, each 15
    // degrees wide.
    const int steps = 2 + static_cast<int>(std::sqrt(radius));
    // The same colour with no alpha, so that the rim fades without darkening.
    const SDL_Color clear{paint.r, paint.g, paint.b, 0};

    std::vector<SDL_Vertex> rim; // inner and outer by turns, clockwise
    double start = 180;
    for (const point centre : corners_of(area.grown(-radius))) {
        for (int step = 0; step <= steps; ++step) {
            // Each corner sweeps a quarter turn and the next starts where it ended: from 180 to
            // 90, then from 90 to 0.
            const point outward = heading(start - 90.0 * step / steps);
            // The fade is one pixel wide and centred on the true edge. For a radius below 0.5 the
            // inner point stays on the centre instead of crossing to its other side.
            rim.push_back({to_sdl(centre + outward * std::max(radius - 0.5, 0.0)), paint, {}});
            rim.push_back({to_sdl(centre + outward * (radius + 0.5)), clear, {}});
        }
        start -= 90;
    }
    const int count = static_cast<int>(rim.size());
    std::vector<int> triangles;
    for (int here = 0; here < count; here += 2) {
        // The remainder joins the last pair of points to the first and so closes the rim.
        const int next = (here + 2) % count;
        // One triangle of the fan from point 0, then two for the piece of rim beside it: here = 2
        // gives 0 2 4, 2 3 4 and 4 3 5. A fan from one point is enough because the shape is
        // convex.
        triangles.insert(triangles.end(), {0, here, next, here, here + 1, next, next, here + 1, next + 1});
    }
    SDL_RenderGeometry(renderer_.get(), nullptr, rim.data(), count, triangles.data(),
                       static_cast<int>(triangles.size()));
}

bitmap gpu_painter::pixels() const {
    const auto [width, height] = size();
    bitmap shown{static_cast<int>(width), static_cast<int>(height)};
    const SDL_Surface& into = *shown.surface();
    // To be read before present, after which SDL doesn't promise what the back buffer holds.
    require(SDL_RenderReadPixels(renderer_.get(), nullptr, into.format->format, into.pixels, into.pitch) == 0,
            "the screen can't be read");
    return shown;
}

} // namespace host
