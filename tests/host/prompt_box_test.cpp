/*
 * Feeds a prompt_box made-up SDL events and pointer presses and compares what its step returns
 * with the expected text. Typing, composing and keys go in through handle, touches through step,
 * which gives nullopt until the prompt is answered. The fixture keeps one box for a whole test, so
 * the line, the caret and an unfinished syllable carry over from call to call, even past an
 * answer.
 */
#include "host/window/prompt_box.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using namespace engine;

// Every character is 10 wide at scale 1.
struct even_surface final : surface {
    void begin(const rect& /*view*/) override {}
    void picture(spr /*sprite*/, const rect& /*part*/, point /*at*/, const look& /*how*/) override {}
    void fill(const rect& /*area*/, colour /*paint*/, double /*alpha*/, double /*corner_radius*/) override {}
    void glyph(char32_t /*code*/, point /*at*/, double /*scale*/, const tint& /*paint*/, double /*alpha*/) override {}
    double advance(char32_t /*code*/) override { return 10; }
    rect ink(spr /*sprite*/, int /*frame*/) override { return {}; }
};

class prompt : public testing::Test {
protected:
    void type(const char* text) {
        SDL_Event event{.type = SDL_TEXTINPUT};
        SDL_strlcpy(event.text.text, text, sizeof event.text.text);
        box.handle(event);
    }
    void compose(const char* text) {
        SDL_Event event{.type = SDL_TEXTEDITING};
        SDL_strlcpy(event.edit.text, text, sizeof event.edit.text);
        box.handle(event);
    }
    void press(SDL_Keycode code, Uint16 modifiers = 0) {
        SDL_Event event{.type = SDL_KEYDOWN};
        event.key.keysym = {.scancode = SDL_SCANCODE_UNKNOWN, .sym = code, .mod = modifiers, .unused = 0};
        box.handle(event);
    }
    std::optional<std::string> tap(point at) { return box.step({.pointer = at, .first = {.pressed = true}}); }

    // Stands before box so that SDL's video part is up before the box is made and goes down after
    // it; the clipboard calls need it too.
    started video{SDL_VideoInit("offscreen") == 0, SDL_VideoQuit, "no video"};
    prompt_box box{"?", 0};
};

TEST_F(prompt, erases_whole_characters_and_answers_on_enter) {
    press(SDLK_BACKSPACE);
    type("a돈윅");
    press(SDLK_BACKSPACE);
    // This place holds no button, so there is no answer yet. The backspace before it took the
    // three UTF-8 bytes of 윅 as one character.
    EXPECT_EQ(tap({5, 170}), std::nullopt);
    press(SDLK_RETURN);
    EXPECT_EQ(box.step({}), "a돈");
}

TEST_F(prompt, leaves_the_keys_to_an_input_method_and_keeps_its_last_syllable) {
    compose("하");
    type("한");
    compose("그");
    // While 그 is unfinished, neither key reaches the line: nothing is erased, and Enter gives no
    // answer.
    press(SDLK_BACKSPACE);
    press(SDLK_RETURN);
    EXPECT_EQ(box.step({}), std::nullopt);
    compose("글");
    EXPECT_EQ(tap(prompt_box::ok_button), "한글");
}

TEST_F(prompt, moves_its_caret_by_whole_characters_and_edits_where_it_stands) {
    press(SDLK_LEFT);
    type("돈윅");
    press(SDLK_LEFT);
    type("a");
    press(SDLK_HOME);
    press(SDLK_DELETE);
    press(SDLK_RIGHT);
    press(SDLK_BACKSPACE);
    compose("가");
    EXPECT_EQ(tap(prompt_box::ok_button), "가윅");
    // The answer above took 가 in without ending its composition, so this key is still left to the
    // input method. 각 then replaces 가 in front of 윅.
    press(SDLK_END);
    type("각");
    press(SDLK_END);
    press(SDLK_DELETE);
    press(SDLK_RIGHT);
    type("!");
    press(SDLK_RETURN);
    EXPECT_EQ(box.step({}), "각윅!");
}

TEST_F(prompt, puts_its_caret_where_the_line_is_touched) {
    even_surface paper;
    type("abcd");
    box.draw(paper);
    // The text starts 4 inside the field and is drawn at scale 0.625, so the gap after "a" lies at
    // 4 + 6.25. A touch 2 further right is still nearer to it than to the next gap, at 4 + 12.5.
    const double first_gap = prompt_box::field.left + 4 + 10 * 0.625;
    tap({first_gap + 2, prompt_box::field.centre().y});
    type("X");
    box.draw(paper);
    tap({prompt_box::field.right - 1, prompt_box::field.centre().y});
    type("!");
    EXPECT_EQ(tap(prompt_box::ok_button), "aXbcd!");

    // A touch that comes before the changed line is drawn again has nowhere to go.
    press(SDLK_HOME);
    for (int i = 0; i < 3; ++i) press(SDLK_DELETE);
    tap({prompt_box::field.right - 1, prompt_box::field.centre().y});
    type("?");
    EXPECT_EQ(tap(prompt_box::ok_button), "?cd!");
}

TEST_F(prompt, pastes_one_clean_line_of_limited_length) {
    SDL_SetClipboardText("gift\xFF#1\r\n");
    press(SDLK_v, KMOD_LCTRL);
    tap(prompt_box::paste_button);
    // One copy came by Ctrl+V and one by the button; the byte that is not valid UTF-8 and the line
    // break are gone from both.
    EXPECT_EQ(tap(prompt_box::ok_button), "gift#1gift#1");
    SDL_SetClipboardText(std::string(100'000, 'x').c_str());
    tap(prompt_box::paste_button);
    EXPECT_LT(tap(prompt_box::ok_button).value().size(), 1000U);
}

TEST_F(prompt, answers_with_the_empty_text_when_cancelled) {
    type("abc");
    EXPECT_EQ(tap(prompt_box::cancel_button), "");
    EXPECT_EQ(box.step({.keys = {key::back}}), "");
}

} // namespace
} // namespace host
