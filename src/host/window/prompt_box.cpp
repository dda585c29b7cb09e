#include "host/window/prompt_box.h"

#include "core/fonts.h"
#include "core/rooms.h"
#include "engine/strings.h"
#include "text/language.h"

#include <algorithm>

namespace host {

using namespace dornwick;

namespace {

constexpr colour plum{51, 32, 58};
constexpr colour violet{71, 44, 85};
constexpr colour trim{255, 226, 174};
constexpr colour cream{255, 248, 235};
constexpr rect panel{52, 12, 268, 95};
constexpr point button_size{62, 16};
constexpr double text_scale = 0.625;
constexpr int blink_frames = 16;
constexpr std::size_t most_bytes = 256;

struct button {
    point at;
    colour paint;
    std::string_view korean, english;
};

constexpr auto buttons = std::to_array<button>({
    {prompt_box::ok_button, {36, 172, 98}, "확인", "OK"},
    {prompt_box::paste_button, {107, 67, 128}, "붙여넣기", "Paste"},
    {prompt_box::cancel_button, {222, 76, 94}, "취소", "Cancel"},
});

double width_of(std::string_view text, surface& target) {
    double width = 0;
    while (!text.empty()) width += target.advance(take_character(text).code) * text_scale;
    return width;
}

} // namespace

prompt_box::prompt_box(std::string question, int language)
    : question_(std::move(question)), english_(language == english) {
    SDL_StartTextInput();
}

prompt_box::~prompt_box() {
    SDL_StopTextInput();
}

void prompt_box::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_TEXTINPUT:
        composing_.clear();
        type(event.text.text);
        break;
    case SDL_TEXTEDITING: composing_ = event.edit.text; break;
    case SDL_KEYDOWN: handle_key(event.key.keysym); break;
    default: return;
    }
    frames_idle_ = 0;
}

void prompt_box::handle_key(const SDL_Keysym& pressed) {
    const auto is = [&](SDL_Keycode code, int modifiers) { return pressed.sym == code && (pressed.mod & modifiers); };
    if (is(SDLK_v, KMOD_CTRL | KMOD_GUI) || is(SDLK_INSERT, KMOD_SHIFT)) paste();
    if (!composing_.empty()) return; // the other keys belong to the input method meanwhile
    if (pressed.sym == SDLK_BACKSPACE) erase_last();
    if (pressed.sym == SDLK_RETURN || pressed.sym == SDLK_KP_ENTER) entered_ = true;
}

void prompt_box::type(std::string_view text) {
    while (!text.empty()) {
        const auto [code, bytes] = take_character(text);
        if (typed_.size() + bytes.size() > most_bytes) return;
        if (code >= ' ' && code != U'\x7F' && code != U'\uFFFD') typed_ += bytes;
    }
}

void prompt_box::paste() {
    const owned<char, SDL_free> clipboard{SDL_GetClipboardText()};
    if (clipboard) type(clipboard.get());
}

void prompt_box::erase_last() {
    std::size_t last = 0;
    for (std::string_view rest = typed_; !rest.empty();) last = take_character(rest).bytes.size();
    typed_.resize(typed_.size() - last);
}

std::optional<std::string> prompt_box::step(const input& player) {
    ++frames_idle_;
    const auto tapped = [&](const rect& area) { return player.first.pressed && area.contains(player.pointer); };
    if (tapped(field)) SDL_StartTextInput(); // brings back an on-screen keyboard that was put away
    if (tapped(rect::around(paste_button, button_size))) paste();
    if (tapped(rect::around(cancel_button, button_size)) || std::ranges::count(player.keys, key::back) > 0) return "";
    if (tapped(rect::around(ok_button, button_size)) || entered_) return typed_ + composing_;
    return std::nullopt;
}

void prompt_box::draw(surface& target) const {
    const rect view = rect::at({}, screen_size);
    canvas screen{target, view};
    screen.fill(view, black, 0.6);
    screen.fill(panel.grown(1.2), trim, 1, 8.2);
    screen.fill(panel, violet, 1, 7);
    // A long question shrinks to fit its line rather than leave a word on a second.
    const double question_scale = std::min(text_scale, field.width() / screen.text_width(question_, font2));
    screen.text({view.centre().x, (panel.top + field.top) / 2 + 1}, question_, centred(font2, cream, question_scale));
    screen.fill(field, cream, 1, 3);
    draw_line(target);
    for (const auto& each : buttons) {
        const rect face = rect::around(each.at, button_size);
        screen.fill(face, cream, 0.55, 7);
        screen.fill(face.grown(-0.75), each.paint, 1, 6.25);
        screen.text(each.at, english_ ? each.english : each.korean, centred(font2, cream, text_scale));
    }
}

// Glyph by glyph, because a typed "#" is no line break. A text too long for the field shows its end.
void prompt_box::draw_line(surface& target) const {
    const rect inside = field.grown(-4);
    const std::string line = typed_ + composing_;
    const double width = width_of(line, target);
    const double caret = inside.left + std::min(width, inside.width());

    point pen{caret - width, field.centre().y - typeface_line * text_scale / 2};
    for (std::string_view rest = line; !rest.empty();) {
        const char32_t code = take_character(rest).code;
        if (pen.x > inside.left - 1) target.glyph(code, pen, text_scale, plum, 1);
        pen.x += target.advance(code) * text_scale;
    }
    const double composed_from = std::max(caret - width_of(composing_, target), inside.left);
    target.fill({composed_from, inside.bottom + 0.5, caret, inside.bottom + 1}, plum, 1, 0);
    if (frames_idle_ / blink_frames % 2 == 0) target.fill({caret, inside.top, caret + 0.5, inside.bottom}, plum, 1, 0);
}

} // namespace host
