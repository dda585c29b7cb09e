// The game's window, and the device that it is on.
#pragma once

#include "engine/ports.h"
#include "host/drawing/sdl_surface.h"

#include <chrono>

namespace host {

class window final : public engine::device {
public:
    // Throws when there is no display.
    window(const shipped_files& files, bool fullscreen);

    sdl_surface& surface() { return surface_; }
    bool visible() const;
    void toggle_fullscreen();
    // Shows what has been drawn.
    void present();

    // From the window's coordinates to those of a 320 by 180 view; on the black bars it lies outside that.
    engine::point in_view(int x, int y) const;
    // Tells the input method where in that view the typed text is, for its list of candidates.
    void place_text_input(const engine::rect& area) const;

    engine::date_parts local_time() const override;
    bool is_phone() const override;
    engine::point display_size() const override { return painter_->size(); }
    double frame_rate() const override { return frame_rate_; }
    void keep_awake() override { SDL_DisableScreenSaver(); }
    void show_performance() override { shows_performance_ = true; }
    void open_browser(const std::string& address) override;
    void warn(std::string_view problem) override;

private:
    engine::rect picture_area() const;
    void measure();
    void draw_performance();

    started video_;
    painted_by painted_by_;
    owned<SDL_Window, SDL_DestroyWindow> window_;
    std::unique_ptr<painter> painter_;
    sdl_surface surface_;

    bool shows_performance_ = false;
    double frame_rate_;
    double processor_share_ = 0;
    int frames_measured_ = 0;
    std::chrono::steady_clock::time_point measured_since_ = std::chrono::steady_clock::now();
    std::clock_t processor_time_then_ = std::clock();
};

} // namespace host
