/*
 * Keeps what the player holds as actors that lie on the item and egg pages. Creation completes
 * them: a stack swallows the one already held, equipment with an empty bonus rolls its grade, and
 * item_move_area() then puts the result into its box. Taps, dragging and drawing all ask shown()
 * first. Other code looks stacks up with find_item() and uses them up with take().
 */
#include "items/get_item.h"

#include "core/fonts.h"
#include "core/game.h"
#include "core/item_info.h"
#include "core/tables.h"
#include "items/description.h"
#include "items/grades.h"
#include "items/item_areas.h"
#include "items/item_upgrade_system.h"
#include "items/uses/use_item.h"

namespace dornwick {

namespace {

constexpr int frames_safe_from_the_bin = 150;

// Small and over the item's own edge, since its neighbours lie right against it and would hide anything beyond.
void draw_tag(canvas& screen, point at, const std::string& words, align side) {
    text_style style = label(font_maker_ext_kov, black, 0.75);
    style.align = side;
    screen.outlined_text(at, words, style, white);
}

} // namespace

// is_equipment() reads type_num here, so type_num must stay declared before item_num in the class.
get_item::get_item(const item_record& record, whole count)
    : item_record(record), type_num(kind_of(num)), item_num(is_equipment() ? 1 : count) {
    depth = -840;
    persistent = true;
}

void get_item::on_create() {
    const auto& row = game().tables.table_item[num];
    sprite = row.sprite;
    image_index = row.image;
    made_in_frame_ = game().frame();
    if (!is_equipment()) {
        absorb_held_stack();
    } else if (ab_bonus == bonus{}) {
        ab_bonus = bonus::of(first_grade(num, game().random.percent()));
    }
    item_move_area(*this);
}

void get_item::absorb_held_stack() {
    auto* held = find_item(game(), num);
    // The new stack is among those searched, so getting itself back means that none was held
    // before. Otherwise a new 12 and a held 30 become one stack of 42 in the old place.
    if (held == this) return;
    item_num += held->item_num;
    move_to(held->position());
    held->destroy();
}

void get_item::on_tap() {
    if (!shown()) return;
    game().inspected = *this;
    // With a popup open the tap still changes what is inspected, but opens no info line.
    if (!game().popup_open()) show_info(game(), page(), description_of(record(), game().tables.table_item[num]));
}

void get_item::on_double_tap() {
    // Two quick tries on the upgrade panel must not use up what lies unseen beneath its buttons, nor two quick taps on
    // its close button what the first of them uncovered.
    const point at = game().pointer().at;
    const bool covered =
        game().all<item_upgrade_system>().find([&](const auto& panel) { return panel.on_button(at); }) ||
        game().exists<item_upgrade_closed>();
    if (shown() && !covered && !game().popup_open()) use_item(*this);
}

void get_item::on_step() {
    if (shown()) {
        drag_obj();
        // An item under the finger is left alone, or the box would pull it back while it is being
        // dragged out.
        if (under_finger()) return;
    } else {
        // Ends the drag of an item that has gone out of view, so that it doesn't go on when the
        // item is shown again.
        scr_drag = false;
    }
    if (game().in_village()) item_move_area(*this);
}

void get_item::draw(canvas& screen) const {
    if (!shown() || sprite == no_sprite) return;
    draw_self(screen);
    if (is_egg()) {
        screen.text({x, y + 1}, digits_of(game().tables.table_item[num].name), centred(font_maker_ext_kov, black));
    }
    if (item_num > 1) draw_tag(screen, {x + 8, y + 6.5}, "*" + std::to_string(item_num), align::right);
    if (item_lv > 0) draw_tag(screen, {x, y + 7.5}, "+" + std::to_string(item_lv), align::centre);
}

double get_item::page() const {
    return is_egg() ? page::eggs : page::items;
}

bool get_item::shown() const {
    // Both halves of a page share the same x, so only the overlap tells which half is on view.
    return game().view.x == page() && game().in_village() && box().overlaps(game().view_area());
}

bool get_item::item_destroy_on() const {
    return game().frame() - made_in_frame_ >= frames_safe_from_the_bin;
}

void get_item::take(whole count) {
    // A stack never stays behind with 0: taking 3 from 5 leaves 2, and taking 5 or more destroys
    // it. A shortage is not reported, so callers must check the count beforehand.
    if (item_num <= count) return destroy();
    item_num -= count;
}

get_item* find_item(game& game, item_id id) {
    return game.all<get_item>().find([id](const get_item& each) { return each.num == id; });
}

const get_item* find_item(const game& game, item_id id) {
    return game.all<get_item>().find([id](const get_item& each) { return each.num == id; });
}

whole count_held(const game& game, item_id id) {
    const get_item* stack = find_item(game, id);
    return stack ? stack->item_num : 0;
}

} // namespace dornwick
