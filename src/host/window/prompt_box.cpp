/*
 * Edits one line of UTF-8 text and turns it into an answer. SDL's events come in through handle
 * and change the typed text, the caret or the text being composed; taps and the back key come in
 * through step, which gives the answer. Drawing the line records where each character begins on
 * the screen, and a tap in the field looks up the caret there. A change to the typed text or the
 * caret must therefore clear those places until the next drawing.
 */
#include "host/window/prompt_box.h"

#include "core/fonts.h"
#include "core/rooms.h"
#include "engine/strings.h"
#include "text/language.h"

#include <algorithm>
#include <cmath>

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
// Counted in bytes: a Korean syllable takes three, so 85 of them fit.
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

// Each take_character shortens the view, which ends the loop; the view is a copy, so the caller's
// stays whole.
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
        // The committed text takes the place of the composed one, which would otherwise be shown
        // beside it.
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
    caret_places_.clear(); // they are of the line as it was drawn
    const auto is = [&](SDL_Keycode code, int modifiers) { return pressed.sym == code && (pressed.mod & modifiers); };
    if (is(SDLK_v, KMOD_CTRL | KMOD_GUI) || is(SDLK_INSERT, KMOD_SHIFT)) paste();
    if (!composing_.empty()) return; // the other keys belong to the input method meanwhile
    switch (pressed.sym) {
    case SDLK_BACKSPACE: {
        // Erases a whole character: in "a확" with the caret at 4, this is 1 and three bytes go. At
        // the start of the line it equals the caret and nothing goes.
        const std::size_t from = before_caret();
        typed_.erase(from, caret_ - from);
        caret_ = from;
        break;
    }
    case SDLK_DELETE: typed_.erase(caret_, after_caret() - caret_); break;
    case SDLK_LEFT: caret_ = before_caret(); break;
    case SDLK_RIGHT: caret_ = after_caret(); break;
    case SDLK_HOME: caret_ = 0; break;
    case SDLK_END: caret_ = typed_.size(); break;
    case SDLK_RETURN:
    // Only noted here; the next step gives the answer.
    case SDLK_KP_ENTER: entered_ = true; break;
    default: break;
    }
}

void prompt_box::type(std::string_view text) {
    while (!text.empty()) {
        const auto [code, bytes] = take_character(text);
        // Ends at the first character that doesn't fit whole, so none is cut in half: at 254 bytes
        // a syllable of three is refused, with all that follows it.
        if (typed_.size() + bytes.size() > most_bytes) return;
        // Dropping control characters keeps a paste on one line: "a", a line break and "b" become
        // "ab".
        if (code < ' ' || code == U'\x7F' || code == U'\uFFFD') continue;
        typed_.insert(caret_, bytes);
        caret_ += bytes.size();
        caret_places_.clear();
    }
}

void prompt_box::paste() {
    const owned<char, SDL_free> clipboard{SDL_GetClipboardText()};
    if (clipboard) type(clipboard.get());
}

// The bytes that follow the first of a character are 10xxxxxx.
std::size_t prompt_box::before_caret() const {
    if (caret_ == 0) return 0;
    std::size_t at = caret_ - 1;
    while (at > 0 && (static_cast<unsigned char>(typed_[at]) & 0xC0) == 0x80) --at;
    return at;
}

std::size_t prompt_box::after_caret() const {
    if (caret_ == typed_.size()) return caret_;
    std::string_view rest = std::string_view{typed_}.substr(caret_);
    return caret_ + take_character(rest).bytes.size();
}

std::string prompt_box::line() const {
    std::string shown = typed_;
    // Inserted into a copy, so that text still being composed never gets into typed_.
    return shown.insert(caret_, composing_);
}

std::optional<std::string> prompt_box::step(const input& player) {
    ++frames_idle_;
    const auto tapped = [&](const rect& area) { return player.first.pressed && area.contains(player.pointer); };
    if (tapped(field)) {
        SDL_StartTextInput(); // brings back an on-screen keyboard that was put away
        place_caret(player.pointer.x);
    }
    if (tapped(rect::around(paste_button, button_size))) paste();
    // Tested before OK, so that the back key wins over Enter in the same frame.
    if (tapped(rect::around(cancel_button, button_size)) || std::ranges::count(player.keys, key::back) > 0) return "";
    // Text still being composed is part of the answer.
    if (tapped(rect::around(ok_button, button_size)) || entered_) return line();
    return std::nullopt;
}

void prompt_box::place_caret(double x) {
    if (!composing_.empty() || caret_places_.empty()) return;
    // With places at 66, 72 and 78, a touch at 74 picks 72. Of two equally near, the left one
    // wins.
    caret_ = std::ranges::min(caret_places_, {}, [&](const caret_place& place) { return std::abs(place.x - x); }).byte;
    caret_places_.clear();
}

void prompt_box::draw(surface& target) const {
    const rect view = rect::at({}, screen_size);
    canvas screen{target, view};
    screen.fill(view, black, 0.6);
    screen.fill(panel.grown(1.2), trim, 1, 8.2);
    screen.fill(panel, violet, 1, 7);
    // A long question shrinks to fit its line rather than leave a word on a second.
    const double question_scale = std::min(text_scale, field.width() / screen.text_width(question_, font2));
    // Midway between the panel's top at 12 and the field's at 44, and one lower: 29.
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

// Glyph by glyph, because a typed "#" is no line break. A text too long for the field shows what is around the caret.
void prompt_box::draw_line(surface& target) const {
    const rect inside = field.grown(-4);
    const std::string shown = line();
    // The caret stands behind the composed text, which line() has put in at caret_, so its width
    // counts too.
    const double to_caret = width_of(std::string_view{shown}.substr(0, caret_ + composing_.size()), target);
    // The inside runs from 66 to 254, 188 wide. A caret 50 into the text stands at 116 and the
    // text starts at 66; one 200 in is held at 254, and the text starts at 54, out of the field.
    const double caret = inside.left + std::min(to_caret, inside.width());

    point pen{caret - to_caret, field.centre().y - typeface_line * text_scale / 2};
    caret_places_.clear();
    for (std::string_view rest = shown; !rest.empty();) {
        // While composing, these offsets would count bytes that typed_ doesn't hold, so no places
        // are kept.
        if (composing_.empty()) caret_places_.push_back({pen.x, shown.size() - rest.size()});
        const char32_t code = take_character(rest).code;
        const double advance = target.advance(code) * text_scale;
        // A glyph that would stick out by a pixel or more is left out, but still moves the pen on.
        if (pen.x > inside.left - 1 && pen.x + advance < inside.right + 1) target.glyph(code, pen, text_scale, plum, 1);
        pen.x += advance;
    }
    // The end of the line is a place too, and the only one when the line is empty.
    if (composing_.empty()) caret_places_.push_back({pen.x, shown.size()});
    // Underlines the composed text; with none, the line has no width.
    const double composed_from = std::max(caret - width_of(composing_, target), inside.left);
    target.fill({composed_from, inside.bottom + 0.5, caret, inside.bottom + 1}, plum, 1, 0);
    // Shown for idle frames 0 to 15, hidden for 16 to 31. Typing resets the count, so the caret
    // stays lit meanwhile.
    if (frames_idle_ / blink_frames % 2 == 0) target.fill({caret, inside.top, caret + 0.5, inside.bottom}, plum, 1, 0);
}

} // namespace host
