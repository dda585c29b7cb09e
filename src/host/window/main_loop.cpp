/*
 * Drives the game until it ends. Each round hands SDL's events to the input queue and to an open
 * prompt, runs the frames that are due, draws if the window is visible, and waits for the next
 * frame. Pointer and key input reaches the game only in step, one queued frame at a time. The
 * prompt is opened and closed there too.
 */
#include "host/window/main_loop.h"

#include "host/window/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace host {

using namespace dornwick;
using namespace std::chrono_literals;

namespace {

// Out of sight, frames run a few at a time: waking up costs more than they do.
constexpr auto hidden_nap = 150ms;

constexpr auto keys = std::to_array<std::pair<SDL_Keycode, key>>({
    {SDLK_ESCAPE, key::back},
    {SDLK_AC_BACK, key::back},
    {SDLK_LCTRL, key::control},
    {SDLK_RCTRL, key::control},
    {SDLK_KP_0, key::pad0},
    {SDLK_KP_1, key::pad1},
    {SDLK_KP_2, key::pad2},
    {SDLK_KP_3, key::pad3},
    {SDLK_KP_4, key::pad4},
    {SDLK_KP_5, key::pad5},
    {SDLK_KP_6, key::pad6},
    {SDLK_KP_7, key::pad7},
});

} // namespace

void main_loop::run() {
    frame_pacer pacer{frame_pacer::clock::now()};
    while (!game_.ended()) {
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
        // At most 15 frames run here; after a longer stall take_due gives just 1.
        for (int due = pacer.take_due(frame_pacer::clock::now()); due > 0; --due) step();
        if (window_.visible()) draw();
        // With the nap, five frames at 30 a second fall due by the wake time: after 0, 33, 67, 100
        // and 133 ms.
        const auto wake = pacer.next() + (window_.visible() ? 0ms : hidden_nap);
        server_.wait(wake);
        std::this_thread::sleep_until(wake);
    }
}

// SDL reports the first finger on a touch screen as the left button of a mouse.
void main_loop::handle(const SDL_Event& event) {
    // The prompt gets the event as well as the queue, not instead: Escape reaches the prompt
    // through the queue, as key::back in step.
    if (prompt_) prompt_->handle(event);
    switch (event.type) {
    case SDL_QUIT: return game_.end_game();
    case SDL_MOUSEMOTION: return input_.move(held_in_view(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return handle_button(event.button);
    case SDL_KEYDOWN: return handle_key(event.key);
    case SDL_RENDER_DEVICE_RESET: return window_.surface().forget_textures();
    default: return;
    }
}

void main_loop::handle_button(const SDL_MouseButtonEvent& button) {
    if (button.button != SDL_BUTTON_LEFT && button.button != SDL_BUTTON_RIGHT) return;
    if (button.state == SDL_RELEASED) return input_.release(held_in_view(button.x, button.y));
    const point at = window_.in_view(button.x, button.y);
    // A press beside the picture is dropped. A release there was already passed on above, or the
    // queue would stay held and ignore later presses.
    if (!rect::at({}, screen_size).contains(at)) return;
    if (button.button == SDL_BUTTON_RIGHT) return input_.press_both(at);
    input_.press(at, input_queue::moment{button.timestamp});
}

void main_loop::handle_key(const SDL_KeyboardEvent& event) {
    if (event.repeat) return;
    const SDL_Keycode pressed = event.keysym.sym;
    if (pressed == SDLK_F11) window_.toggle_fullscreen();
    for (const auto& [code, meaning] : keys) {
        if (code == pressed) input_.press_key(meaning);
    }
}

// A drag that leaves the picture stays at its edge, so that nothing is carried onto a screen that isn't shown.
point main_loop::held_in_view(int x, int y) const {
    const point at = window_.in_view(x, y);
    constexpr point last = screen_size - point{0.01, 0.01};
    return {std::clamp(at.x, 0.0, last.x), std::clamp(at.y, 0.0, last.y)};
}

void main_loop::step() {
    input player = input_.take_frame();
    if (prompt_) player.answer = prompt_->step(player);
    // Scaled only after the prompt has seen it, since the prompt is laid out 320 wide. In a view
    // area 480 wide, 160 becomes 240.
    player.pointer = player.pointer * (game_.view_area().width() / screen_size.x);
    game_.run_frame(player);

    // The old prompt goes before the new one is made, so its destructor can't stop the text input
    // that the new one starts.
    if (player.answer) prompt_.reset();
    if (game_.prompt() && !prompt_) {
        window_.place_text_input(prompt_box::field);
        prompt_.emplace(game_.prompt()->question, game_.state.language);
    }
    if (speakers_) speakers_->update(!window_.visible());
}

void main_loop::draw() {
    game_.draw(window_.surface());
    if (prompt_) {
        window_.surface().keep_frame();
        prompt_->draw(window_.surface());
    }
    window_.present();
}

} // namespace host
