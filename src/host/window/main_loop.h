// Runs a game in the window: events in, frames on time, a picture out, and sleep in between.
#pragma once

#include "core/game.h"
#include "host/curl_http.h"
#include "host/window/input_queue.h"
#include "host/window/prompt_box.h"
#include "host/window/sdl_audio.h"
#include "host/window/window.h"

namespace host {

class main_loop {
public:
    // `speakers` is null where there are none.
    main_loop(dornwick::game& game, window& screen, curl_http& server, sdl_audio* speakers)
        : game_(game), window_(screen), server_(server), speakers_(speakers) {}

    // Until the game ends or the window is closed.
    void run();

private:
    void handle(const SDL_Event& event);
    void handle_button(const SDL_MouseButtonEvent& button);
    void handle_key(const SDL_KeyboardEvent& event);
    engine::point held_in_view(int x, int y) const;
    void step();
    void draw();

    dornwick::game& game_;
    window& window_;
    curl_http& server_;
    sdl_audio* speakers_;
    input_queue input_;
    std::optional<prompt_box> prompt_;
};

} // namespace host
