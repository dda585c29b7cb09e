// The text prompt: a message box with a line to type in. It is open for as long as it lives.
#pragma once

#include "engine/canvas.h"
#include "engine/input.h"
#include "host/sdl.h"

#include <vector>

namespace host {

// Laid out in a view of 320 by 180, in its upper half, clear of an on-screen keyboard.
class prompt_box {
public:
    static constexpr engine::rect field{62, 44, 258, 60};
    static constexpr engine::point ok_button{93, 77};
    static constexpr engine::point paste_button{160, 77};
    static constexpr engine::point cancel_button{227, 77};

    // `language` is the game's setting, for the labels of the buttons.
    prompt_box(std::string question, int language);
    prompt_box(const prompt_box&) = delete;
    prompt_box& operator=(const prompt_box&) = delete;
    ~prompt_box();

    // Typing, composing and the keys that edit.
    void handle(const SDL_Event& event);
    // The answer, once there is one. Cancelling answers with the empty text.
    std::optional<std::string> step(const engine::input& player);
    void draw(engine::surface& target) const;

private:
    void handle_key(const SDL_Keysym& pressed);
    void type(std::string_view text);
    void paste();
    // Where the character before or after the caret begins.
    std::size_t before_caret() const;
    std::size_t after_caret() const;
    // What is typed with what is being composed, which stands at the caret.
    std::string line() const;
    // To the place between two characters that is nearest to a touch.
    void place_caret(double x);
    void draw_line(engine::surface& target) const;

    struct caret_place {
        double x;
        std::size_t byte;
    };

    std::string question_;
    bool english_;
    std::string typed_;
    std::size_t caret_ = 0; // a byte of `typed_` at which a character begins, or its end
    std::string composing_; // what the input method has not committed yet
    bool entered_ = false;
    int frames_idle_ = 0;
    mutable std::vector<caret_place> caret_places_; // as last drawn, until the line or the caret changes
};

} // namespace host
