/*
 * Runs the making bench from the choice of a recipe to its products. Turning the type dial sets an
 * alarm that has build_list() fetch the recipes and show their cards. A tapped card goes to
 * offer(), which remembers the recipe and opens a box, and make_item() then has make() take the
 * materials, drop the products and save. The quantity, mix_num, is read both for the box and for
 * the making.
 */
#include "items/making/item_mix_system.h"

#include "core/fonts.h"
#include "core/game.h"
#include "core/scroll_strip.h"
#include "items/drop_item.h"
#include "items/making/recipes.h"

#include <algorithm>

namespace dornwick {

namespace {

constexpr int most_crafts = 99;
constexpr int frames_before_repeat = 15;

struct recipe_type {
    std::string_view word;
    spr cards;
};

constexpr recipe_type fixed_recipes{"mix", spr::recipes_mix};
constexpr recipe_type random_recipes{"random", spr::recipes_random};
constexpr std::array recipe_types{fixed_recipes, random_recipes};

// A number from 1 up between two buttons.
struct dial {
    rect down;
    rect up;
    point figure;
    int most;

    // Tells whether the finger is on a button, even one that can go no further.
    bool turn(int& value, point finger) const {
        // The up button counts as 1, the down button as -1 and neither as 0. At 99 of at most 99,
        // up gives 100, which is clamped back to 99, and the result is still true.
        const int step = int{up.contains(finger)} - int{down.contains(finger)};
        value = std::clamp(value + step, 1, most);
        return step != 0;
    }
};

// Its upper limit is the number of recipe types, which keeps mix_type_num - 1 a valid index in
// build_list().
constexpr dial type_dial{{18, 19, 37, 39}, {18, 40, 37, 60}, {30, 40}, recipe_types.size()};
constexpr dial quantity_dial{{283, 19, 302, 39}, {283, 40, 302, 60}, {291, 40}, most_crafts};

} // namespace

void item_mix_system::on_create() {
    strip_ = game().create<scroll_x>(position(), card_strip);
    rebuild_.set(1);
}

void item_mix_system::on_press(point at) {
    // Each press restarts the wait, so a tap changes the quantity once and on_step() repeats it
    // only for a finger that stays down longer.
    repeat_wait_.set(frames_before_repeat);
    if (game().busy()) return;
    if (type_dial.turn(mix_type_num, at)) {
        rebuild_.set(1);
        game().play(sound::click);
    } else if (quantity_dial.turn(mix_num, at)) {
        game().play(sound::click);
    }
}

void item_mix_system::on_step() {
    if (const auto cell = strip_->take_tapped_cell()) offer(*cell);

    const auto& finger = game().pointer();
    if (!finger.held || repeat_wait_.running() || game().busy()) return;
    // The dial is turned first, whether or not a click still sounds. The second test only keeps
    // the clicks of a fast repeat from piling up.
    if (quantity_dial.turn(mix_num, finger.at) && !game().ports.audio.playing(sound::click)) game().play(sound::click);
}

void item_mix_system::draw(canvas& screen) const {
    screen.sprite(spr::sprite1003, card_strip.window.corner());
    screen.text(type_dial.figure, std::to_string(mix_type_num), centred(font_maker_ext_kov, black));
    screen.text(quantity_dial.figure, std::to_string(mix_num), centred(font_maker_ext_kov, black));
}

void item_mix_system::build_list() {
    const auto& type = recipe_types[mix_type_num - 1];
    list_ = recipes_of_type(game().tables, type.word);
    strip_->show(type.cards, static_cast<int>(list_.size()));
}

void item_mix_system::offer(int cell) {
    // Cells count from 1, so a strip of 8 cards takes cells 1 to 8 and a tap beyond the last card
    // does nothing.
    if (game().popup_open() || cell > std::ssize(list_)) return;
    offered_cell_ = cell;
    offered_ = list_[cell - 1];
    game().m_s(has_materials(game(), *offered_, mix_num) ? message::make_item : message::notice,
               {offered_->name, list_materials(game(), *offered_, mix_num), "제작", "취소"});
    game().play(sound::click);
}

void item_mix_system::make() {
    // The materials are checked and taken in one call before anything drops, so a shortage that
    // arose while the box was open makes nothing.
    if (!offered_ || !take_materials(game(), *offered_, mix_num)) return;
    // The middle of the card: cell 1 lies half a cell from the window's left edge, and cell 3 two
    // and a half cells.
    const double card_x = card_strip.window.left + (offered_cell_ - 0.5) * card_strip.cell.x;
    if (offered_->type == fixed_recipes.word) {
        drop_all(game(), {offered_->item, mix_num}, {card_x + strip_->pos_x(), 50});
    } else {
        drop_random_products(*offered_, card_x);
    }
    game().save_system();
}

void item_mix_system::drop_random_products(const recipe_row& recipe, double card_x) {
    // Each craft has its own draw, so a quantity of 10 can give pieces of different tiers.
    for (int made = 0; made < mix_num; ++made) {
        if (const auto product = random_product_of(recipe.id, game().random.percent())) {
            create_pos_item(game(), product->pieces.draw(game().random), {card_x, product->drop_y});
        }
    }
}

void make_item(game& game) {
    if (auto* bench = game.first<item_mix_system>()) bench->make();
}

} // namespace dornwick
