/*
 * Opens the window with its painter and surface, shows finished frames, and converts between
 * window coordinates and the 320 by 180 view. The picture's place is worked out from the window's
 * present size at each call, so a resize needs no handling here. Frame rate and processor load are
 * measured as frames are presented, and the figures are drawn over the picture when asked for.
 */
#include "host/window/window.h"

#include "core/fonts.h"
#include "core/rooms.h"
#include "engine/world.h"
#include "host/drawing/gpu_painter.h"

#include <algorithm>
#include <ctime>
#include <iostream>

namespace host {

using namespace dornwick;

namespace {

constexpr auto title = "Dornwick";
constexpr int first_width = 1280;
constexpr int first_height = 720;

bool start_video() {
#ifdef __LINUX__
    // Left to itself, SDL takes a screen that nobody can see when it finds no other.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
#endif
    // The hints precede SDL_Init, because SDL reads some of them only while video starts.
    SDL_SetHint(SDL_HINT_APP_NAME, title);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Makes Android's back button arrive as a key, which the main loop maps to key::back.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    return SDL_Init(SDL_INIT_VIDEO) == 0;
}

// Whoever names one of SDL's renderers gets it, card or no card.
painted_by choose_painter() {
    // Either condition is enough, since || binds more tightly than the conditional operator.
    return SDL_GetHint(SDL_HINT_RENDER_DRIVER) || has_graphics_card() ? painted_by::graphics_card
                                                                      : painted_by::processor;
}

SDL_Window* open_window(painted_by by, bool fullscreen) {
    const Uint32 flags = window_flags_for(by) | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    return require(
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, first_width, first_height, flags),
        "the window can't be opened");
}

} // namespace

// Each member builds on those before it: video must run before a painter is chosen, the window's
// flags depend on that choice, and the painter needs the window. The class must declare them in
// this order, because that is what C++ follows. If a later one throws, those already made are
// undone.
window::window(const shipped_files& files, bool fullscreen)
    : video_(start_video(), SDL_Quit, "there is no display"), painted_by_(choose_painter()),
      window_(open_window(painted_by_, fullscreen)), painter_(make_painter(*window_, painted_by_)),
      surface_(*painter_, files), frame_rate_(frames_per_second) {
    // Keeps the window from shrinking below one unit for each pixel of the view; in_view divides
    // by the picture's size.
    SDL_SetWindowMinimumSize(window_.get(), static_cast<int>(screen_size.x), static_cast<int>(screen_size.y));
    SDL_SetWindowIcon(window_.get(), bitmap::load(files.picture(spr::app_icon, 0)).halved().surface());
    SDL_StopTextInput(); // on from the start, it would let an input method swallow keys

    // The game opens on black; that much can be shown before any picture is loaded.
    surface_.begin(rect::at({}, screen_size));
    painter_->present();
}

bool window::visible() const {
    // A window that is merely covered by another still counts as visible.
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void window::toggle_fullscreen() {
    // The desktop kind of fullscreen contains this bit as well, so the test recognises both kinds.
    const bool fullscreen = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window_.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void window::present() {
    if (shows_performance_) draw_performance();
    painter_->present();
    measure();
}

void window::measure() {
    ++frames_measured_;
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>{now - measured_since_}.count();
    // Until a second has passed, the old figures stand and the count goes on. Then 45 frames in
    // 1.5 seconds give 30.
    if (seconds < 1) return;
    const std::clock_t processor_time = std::clock();
    frame_rate_ = std::exchange(frames_measured_, 0) / seconds;
    // The processor time is that of the whole process: 0.3 seconds of it in 1.5 give 0.2, and
    // several busy threads can bring it above 1.
    processor_share_ = static_cast<double>(processor_time - processor_time_then_) / CLOCKS_PER_SEC / seconds;
    processor_time_then_ = processor_time;
    measured_since_ = now;
}

void window::draw_performance() {
    surface_.keep_frame();
    canvas screen{surface_, rect::at({}, screen_size)};
    screen.text({3, 1.5},
                to_text(rounded(frame_rate_)) + " fps   CPU " + to_text(rounded(100 * processor_share_)) + "%",
                prose(yellow));
}

rect window::picture_area() const {
    // The window's size, not its pixel count: the two can differ on high-density screens, and SDL
    // reports the mouse in window units.
    return letterbox(size_from(SDL_GetWindowSize, window_.get()), screen_size);
}

point window::in_view(int x, int y) const {
    const rect picture = picture_area();
    // For a picture 1280 by 720 whose top is at 40, (640, 400) becomes (160, 90). A y of 20, above
    // the picture, gives -5, so callers must reject or clamp what lies outside.
    return {(x - picture.left) * screen_size.x / picture.width(), (y - picture.top) * screen_size.y / picture.height()};
}

void window::place_text_input(const rect& area) const {
    const rect picture = picture_area();
    // The way back from in_view, with one zoom for both axes. At zoom 4 and the same top of 40,
    // the corner (62, 44) lands on (248, 216).
    const double zoom = picture.width() / screen_size.x;
    const point corner = picture.corner() + area.corner() * zoom;
    const SDL_Rect in_window = to_pixels(rect::at(corner, area.size() * zoom));
    SDL_SetTextInputRect(&in_window);
}

date_parts window::local_time() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const int second = std::min(local.tm_sec, 59); // never a leap second
    // The tm fields count years from 1900 and months from 0, but days from 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, second};
}

bool window::is_phone() const {
    const std::string_view platform = SDL_GetPlatform();
    return platform == "Android" || platform == "iOS";
}

void window::open_browser(const std::string& address) {
    // A failure is only reported, and the game goes on.
    if (SDL_OpenURL(address.c_str()) != 0) warn(address + " can't be opened (" + SDL_GetError() + ")");
}

void window::warn(std::string_view problem) {
    std::cerr << "dornwick: " << problem << '\n';
}

} // namespace host
