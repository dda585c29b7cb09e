// The engine's surface in a window, letterboxed, at whatever resolution the window has.
#pragma once

#include "engine/canvas.h"
#include "host/drawing/texture_cache.h"
#include "host/drawing/typeface.h"
#include "host/shipped_files.h"

namespace host {

// The largest area of the view's shape that fits in the middle of a screen, on whole pixels.
engine::rect letterbox(engine::point screen, engine::point view);

class sdl_surface final : public engine::surface {
public:
    sdl_surface(painter& target, shipped_files files);

    void begin(const engine::rect& view) override;
    void picture(engine::spr sprite, const engine::rect& part, engine::point at, const engine::look& how) override;
    void fill(const engine::rect& area, engine::colour paint, double alpha, double corner_radius) override;
    void glyph(char32_t code, engine::point at, double scale, const engine::tint& paint, double alpha) override;
    double advance(char32_t code) override;
    engine::rect ink(engine::spr sprite, int frame) override;

    // The next begin() clears nothing, so that another view can be drawn over this frame.
    void keep_frame() { keeps_frame_ = true; }
    // For when the graphics device has been reset.
    void forget_textures() { textures_.clear(); }

private:
    // From a picture's own coordinates to pixels of the screen.
    struct placement {
        engine::point origin, across, down;

        engine::point operator()(engine::point p) const { return origin + across * p.x + down * p.y; }
    };

    void clear(engine::point view_size);
    engine::point on_screen(engine::point in_room) const { return (in_room - view_corner_) * zoom_; }
    texture load_frames(engine::spr sprite, int first, int count, int detail);
    bool shows(const engine::rect& part, const placement& place) const;
    static void show(const texture& image, const engine::rect& part, const placement& place, const engine::rect& tinted,
                     const engine::tint& paint, double alpha);

    painter& painter_;
    shipped_files files_;
    typeface typeface_;
    texture_cache textures_;
    std::map<std::pair<engine::spr, int>, engine::rect> inks_;
    engine::point screen_size_;
    engine::point view_corner_;
    double zoom_ = 1; // pixels of the screen to one of the view
    bool keeps_frame_ = false;
};

} // namespace host
