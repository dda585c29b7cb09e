/*
 * Puts key packages and boxes on the shelf and carries out what the player confirms. Two constant
 * tables drive it: a display made from a row asks its question under the row's message, and that
 * same message later leads open_key_box or buy_key_package back to the row. Both take payment
 * first and stop if it fails, then drop the goods where the display stands, save and play a sound.
 */
#include "items/shop/keys.h"

#include "core/game.h"
#include "engine/rows.h"
#include "items/drop_item.h"
#include "items/loot.h"
#include "items/shop/shop_display.h"

namespace dornwick {

namespace {

struct box_row {
    message id;
    spr picture;
    point place;
    // The counter in the game state that holds this box's keys; it is both shown in the question
    // and paid from.
    whole game_state::*keys;
    // Shares in percent that add up to 100 in each box; a box with two prizes leaves the third at
    // its default.
    std::array<share<prize>, 3> prizes;
};

// From the plainest to the finest; neighbouring boxes share them.
constexpr std::array tier{
    prize::equipment({1, 3, 5}),    prize::equipment({2, 4}),           prize::equipment({6, 7}),
    prize::equipment({8, 11}),      prize::equipment({18, 19, 20, 21}), prize::equipment({26, 27}),
    prize::equipment({23, 24, 25}), prize::equipment({22, 60}),
};

// clang-format off
constexpr auto boxes = std::to_array<box_row>({
    {message::key_box_normal, spr::shop_box,  {176, 81}, &game_state::item_key_normal,
     {{{tier[0], 80}, {tier[1], 20}}}},
    {message::key_box_rare,   spr::shop_box2, {206, 81}, &game_state::item_key_rare,
     {{{tier[1], 75}, {tier[2], 20}, {tier[3], 5}}}},
    {message::key_box_epic,   spr::shop_box3, {236, 81}, &game_state::item_key_epic,
     {{{tier[2], 75}, {tier[3], 20}, {tier[4], 5}}}},
    {message::key_box_unique, spr::shop_box4, {266, 81}, &game_state::item_key_unique,
     {{{tier[4], 75}, {tier[5], 25}}}},
    {message::key_box_legend, spr::shop_box5, {296, 81}, &game_state::item_key_legend,
     {{{tier[5], 60}, {tier[6], 30}, {tier[7], 10}}}},
});
// clang-format on

struct package_row {
    message id;
    spr picture;
    point place;
    std::string_view topic;
    whole cash;
    std::array<grant, 3> keys;
};

// clang-format off
constexpr auto packages = std::to_array<package_row>({
    {message::key_package1, spr::shop_key_package1, {25, 80}, "key_package", 4,
     {{{item::key_normal, 2}, {item::key_rare}, {item::key_epic}}}},
    {message::key_package2, spr::shop_key_package2, {55, 80}, "key_package2", 10,
     {{{item::key_rare, 2}, {item::key_epic}, {item::key_unique}}}},
    {message::key_package3, spr::shop_key_package3, {85, 80}, "key_package3", 30,
     {{{item::key_epic, 2}, {item::key_unique}, {item::key_legend}}}},
});
// clang-format on

class key_box final : public shop_display {
public:
    explicit key_box(const box_row& row) : shop_display(row.picture), row_(row) {}

    void on_tap() override {
        if (!game().popup_open()) offer(row_.id, type_name(), std::to_string(game().state.*row_.keys));
    }

private:
    const box_row& row_;
};

class key_package final : public shop_display {
public:
    explicit key_package(const package_row& row) : shop_display(row.picture), row_(row) {}

    void on_tap() override {
        if (!game().popup_open()) offer(row_.id, row_.topic);
    }

private:
    const package_row& row_;
};

} // namespace

void shelve_keys(game& game) {
    // The displays keep a reference to their row, so they must be given the table's own rows; a
    // copy made for the loop would be gone after the turn.
    for (const auto& package : packages) game.create<key_package>(package.place, package);
    for (const auto& box : boxes) game.create<key_box>(box.place, box);
}

// For key_box_rare, with shares 75, 20 and 5, a draw of 80 is past the first 75 and within the
// next 20, so it gives tier[2], equipment 6 or 7.
prize key_box_prize(message box, double draw) {
    return random_many_var(find_row(boxes, &box_row::id, box)->prizes, draw);
}

void open_key_box(game& game, message box) {
    // The message must be that of a box, since no other has a row here.
    const auto& row = *find_row(boxes, &box_row::id, box);
    if (!pay(game.state.*row.keys, 1)) return;
    create_pos_item(game, key_box_prize(box, game.random.percent()).draw(game.random), row.place);
    game.save_system();
    game.play(sound::shop_box);
}

void buy_key_package(game& game, message package) {
    const auto& row = *find_row(packages, &package_row::id, package);
    if (!pay(game.state.cash, row.cash)) return;
    for (const grant& keys : row.keys) create_pos_item(game, keys, row.place);
    game.save_system();
    game.play(sound::key_package_buy);
}

} // namespace dornwick
