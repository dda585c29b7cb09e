/*
 * Gives a skill book its two modes. A locked book is shown during a fight if it is open, and casts
 * through the leader; an unlocked one is dragged, opened and closed while an editor exists. The
 * frame index holds open or closed, and the lock flag chooses the mode. A cast starts the cooldown
 * of every book with the same num, so copies cannot be used in turn. The handlers call cast and
 * describe freely, because each checks its own conditions.
 */
#include "units/skill_books/item_skill_book.h"

#include "core/fonts.h"
#include "core/game.h"
#include "core/item_info.h"
#include "units/attacks/attack.h"
#include "units/unit_mob.h"
#include "units/unit_pet.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dornwick {

namespace {

struct skill {
    int attack_kind = 0;
    double base = 0;      // seconds of cooldown
    double reduction = 0; // seconds less for each level
    spr picture = no_sprite;
};

// By skill_id.
constexpr auto skills = std::to_array<skill>({
    {93, 35, 2, spr::skill_book1},
    {94, 10, 0.65, spr::skill_book2},
    {95, 35, 2, spr::skill_book3},
    {96, 90, 8, spr::skill_book4},
    {97, 92, 8, spr::skill_book5},
    {98, 14, 1, spr::skill_book6},
    {99, 120, 10, spr::skill_book7},
    {100, 25, 2, spr::skill_book8},
    {101, 60, 5, spr::skill_book9},
});

constexpr double shelf_top = 47;
constexpr int description_frames = 90;

// A damaged save may hold any id.
constexpr skill skill_of(skill_id id) {
    // An unknown id gets the empty row, which means no picture and a cooldown of one frame.
    // Without the test the index would leave the array.
    return is_skill(id) ? skills[static_cast<int>(id) - static_cast<int>(skill_id::shining_wall)] : skill{};
}

constexpr double cooldown_of(const skill& known, int level) {
    // At level 10 the first row takes 35 - 10 * 2 = 15 seconds. The floor of one frame also keeps
    // delay from being zero, since draw_shade divides by it.
    return std::max(1.0, frames_per_second * known.base - level * (frames_per_second * known.reduction));
}

} // namespace

item_skill_book::item_skill_book(skill_id num, int lv) : num(num), lv(lv), delay(cooldown_of(skill_of(num), lv)) {
    sprite = skill_of(num).picture;
    depth = -890;
    persistent = true;
}

void item_skill_book::on_tap() {
    cast();
    describe();
}

void item_skill_book::on_double_tap() {
    if (!editable()) return;
    if (is_open()) return close();
    const auto open_books = std::ranges::count_if(game().all<item_skill_book>(), &item_skill_book::is_open);
    // Closing was dealt with above and has no limit; only opening needs a free place and an
    // unlocked editor. The pointer from first() can be used unchecked because editable() has just
    // required that an editor exists.
    if (open_books < skill_book_editor::skill_book_num_max && game().first<skill_book_editor>()->unlocked()) open();
}

void item_skill_book::on_step() {
    if (!game().exists<skill_book_editor>()) return;
    if (editable()) {
        // The clamps follow the drag, so they also correct a position that the drag has pushed
        // past the edges.
        drag_obj();
        x = std::clamp(x, origin().x, screen_size.x - origin().x);
        y = std::clamp(y, shelf_top + origin().y, screen_size.y - origin().y);
    }
    for (const auto& other : game().all<item_skill_book>()) {
        // Only books in the same mode push each other apart; a locked and an unlocked one may
        // overlap.
        if (&other != this && other.lock == lock && touches(other)) give_way_to(other);
    }
}

void item_skill_book::draw(canvas& screen) const {
    const bool fighting = game().exists<unit_mob>();
    const bool shown = lock ? fighting && is_open() : !fighting && game().exists<skill_book_editor>();
    if (!shown) return;
    draw_self(screen);
    if (!is_open()) return draw_level(screen);
    if (cooling_down()) draw_shade(screen);
}

void item_skill_book::cool_down(double frames) {
    constexpr double longest = 1e9;
    // The upper bound keeps the conversion to int in range. Taking off the tolerance before
    // rounding up stops a tiny floating-point excess from costing a whole extra frame, while 10.5
    // still becomes 11.
    cooldown_.set(static_cast<int>(std::ceil(std::clamp(frames, 1.0, longest) - tolerance)));
}

void item_skill_book::cast() {
    if (!is_open() || cooling_down() || !lock || !game().exists<unit_mob>()) return;
    // Without a leader nothing happens in this loop, so no cooldown is spent either.
    for (unit_pet& pet : game().all<unit_pet>()) {
        if (!pet.is_leader()) continue;
        for (auto& book : game().all<item_skill_book>()) {
            if (book.num == num) book.cool_down(book.delay);
        }
        cast_attack(pet, skill_of(num).attack_kind, pet.unit_push());
    }
}

bool item_skill_book::editable() const {
    return !lock && !game().popup_open() && game().exists<skill_book_editor>();
}

void item_skill_book::describe() {
    if (!game().exists<skill_book_editor>()) return;
    // Only a closed book is described; tapping an open one empties the info line instead.
    if (is_open()) return clear_description();
    const auto id = std::to_string(static_cast<int>(num));
    const auto title = "[" + game().texts.skill("a" + id) + " Lv" + std::to_string(lv) + "] ";
    const auto seconds = to_text(delay / frames_per_second) + "s";
    show_info(game(), game().view.x, title + game().texts.skill("b" + id) + " " + seconds);
    // The wait of a book tapped before would cut this one's text short.
    for (auto& book : game().all<item_skill_book>()) book.description_.set(0);
    description_.set(description_frames);
}

void item_skill_book::clear_description() {
    if (game().exists<skill_book_editor>()) show_info(game(), game().view.x, "");
}

// Below the book, as far as the screen reaches.
void item_skill_book::draw_level(canvas& screen) const {
    screen.text({x, std::min(y + 13, screen_size.y - 4)}, "lv" + std::to_string(lv), centred(font_spr_base));
}

// Four quarters that clear one after the other, clockwise from the top.
void item_skill_book::draw_shade(canvas& screen) const {
    constexpr int quarters = 4;
    const double frames = info(spr::skill_delay_icon).frames;
    // With half the delay left this is 2 * frames: quarters 0 and 1 clamp to frame 0, while
    // quarters 2 and 3 stay at the last frame. Quarter 0 is thus the first to run down.
    const double shaded = quarters * frames * cooldown_.left() / delay;
    for (int quarter = 0; quarter < quarters; ++quarter) {
        const double frame = std::clamp(shaded - (quarters - 1 - quarter) * frames, 0.0, frames - 1);
        screen.sprite(spr::skill_delay_icon, position(),
                      {.frame = frame, .angle = -90.0 * quarter, .tint = black, .alpha = 0.6});
    }
}

item_skill_book& create_skill_book(game& game, skill_id num, int lv, point at) {
    return game.create<item_skill_book>(at, num, lv);
}

} // namespace dornwick
