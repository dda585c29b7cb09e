/*
 * Holds the shop's price list and sells from it. shelve_goods() puts out the rows of one page as
 * objects, and a tap on one marks it as offered and opens a box. buy_goods() then finds the marked
 * one, whose sell() checks the conditions, takes the price and calls the row's deliver function.
 * The state is saved at the end, so payment and delivery go into the same save.
 */
#include "items/shop/goods.h"

#include "core/game.h"
#include "core/price.h"
#include "items/drop_item.h"
#include "items/shop/draws.h"
#include "units/unit_pet.h"

#include <numeric>

namespace dornwick {

// One article on sale. Its deliver is a plain function pointer, which lets the whole list be a
// constant; what an article gives is fixed in the function itself, either a template instance or
// one of the starter packages.
struct goods_row {
    spr picture;
    int page;
    point place;
    price cost;
    void (*deliver)(actor& goods);
    std::string_view topic{}; // of its texts, where that isn't its name
};

namespace {

constexpr whole highest_meat_cap = 20;
constexpr whole thirty_hours = 30 * seconds_per_hour;

constexpr price gold(whole amount) {
    return {amount, currency::gold};
}

constexpr price cash(whole amount) {
    return {amount, currency::cash};
}

// The item and its number are template arguments because a deliver function receives nothing but
// the goods object.
template <item_id Id, whole Count = 1>
void drops(actor& goods) {
    create_item(goods, {Id, Count});
}

template <prize (*PrizeFor)(double)>
void draws(actor& goods) {
    auto& random = goods.game().random;
    // Chance enters twice: the percentage picks the row of the prize table, and draw() then picks
    // the item and how many of it.
    create_item(goods, PrizeFor(random.percent()).draw(random));
}

// For goods that are a number in the game state and not an item. Nothing is dropped, so the sound
// is played here.
template <whole game_state::*Counter, whole Amount>
void adds(actor& goods) {
    goods.game().state.*Counter += Amount;
    goods.game().play(sound::item_drop);
}

void drop_basic_eggs(actor& goods, int class_) {
    for (const element kind : {element::fire, element::water, element::bolt, element::wind}) {
        create_item(goods, {item::egg(kind, class_)});
    }
}

void starter_package1(actor& goods) {
    create_item(goods, {item::gold, 150'000});
    drop_basic_eggs(goods, 6);
    create_item(goods, {item::egg(element::wind, 8)});
    create_item(goods, {item::equipment(66)});
}

void starter_package2(actor& goods) {
    create_item(goods, {item::gold, 300'000});
    drop_basic_eggs(goods, 10);
}

void starter_package3(actor& goods) {
    create_item(goods, {item::gold, 600'000});
    for (int made = 0; made < 2; ++made) create_unit_pet(goods.game(), species::boss_pet(1), goods.position());
}

// clang-format off
constexpr auto all_goods = std::to_array<goods_row>({
    {spr::shop_fishing_coin,         0, {21, 40},  {10, currency::fishing_coin}, draws<fishing_coin_prize>},
    {spr::shop_soul_point,           0, {38, 41},  {100, currency::soul_point},  draws<soul_point_prize>},
    {spr::shop_memory_point,         0, {54, 41},  {30, currency::memory_point}, draws<memory_point_prize>},
    {spr::shop_egg_box1,             0, {70, 42},  gold(100'000),   draws<egg_box_prize>},
    {spr::item_item_box1,            0, {93, 49},  gold(5'000'000), draws<item_box_prize>, "shop_box1_item"},
    {spr::shop_leather,              0, {120, 41}, gold(100'000),   drops<item::leather, 100>},
    {spr::shop_bronze_bar,           0, {140, 42}, gold(10'000),    drops<item::bronze_bar>},
    {spr::shop_silver_bar,           0, {160, 42}, gold(100'000),   drops<item::silver_bar>},
    {spr::shop_gold_bar,             0, {180, 42}, gold(1'000'000), drops<item::gold_bar>},

    {spr::shop_mystery_red_stone,    1, {19, 42},  cash(100), drops<item::red_stone_fragment, 10>},
    {spr::shop_odd_stone1,           1, {36, 41},  cash(15),  drops<item::magic_grade_stone, 10>},
    {spr::shop_odd_stone2,           1, {52, 41},  cash(90),  drops<item::rare_grade_stone, 10>},
    {spr::shop_potion_exp,           1, {67, 40},  cash(28),  drops<item::exp_potion>},
    {spr::shop_potion_drop,          1, {80, 40},  cash(28),  drops<item::drop_potion>},
    {spr::shop_ticket_boss,          1, {96, 40},  cash(10),  drops<item::meat, 10>},
    {spr::shop_hunting_repeat,       1, {112, 42}, cash(28),  adds<&game_state::hunting_repeat_keep_time, thirty_hours>},
    {spr::shop_ticket_boss_max,      1, {130, 40}, cash(10),  adds<&game_state::boss_replay_number_max, 1>},
    {spr::shop_item_box_expansion,   1, {148, 41}, cash(5),   drops<item::item_box_ticket>},
    {spr::shop_friend_box_expansion, 1, {164, 41}, cash(10),  drops<item::friend_box_ticket>},
    {spr::shop_bait,                 1, {180, 41}, cash(10),  drops<item::bait(5), 100>},
    {spr::shop_starter_package1,     1, {19, 82},  cash(30),  starter_package1},
    {spr::shop_starter_package2,     1, {38, 82},  cash(60),  starter_package2},
    {spr::shop_starter_package3,     1, {57, 82},  cash(130), starter_package3},
    {spr::item_money_box1,           1, {74, 91},  cash(10),  drops<item::gold, 180'000>, "shop_box1_money"},
    {spr::item_money_box2,           1, {94, 91},  cash(50),  drops<item::gold, 1'000'000>, "shop_box2_money"},
    {spr::item_ore_box1,             1, {122, 91}, cash(10),  drops<item::strengthen_stone, 500>, "shop_box1_ore"},
    {spr::shop_event_mix1,           1, {145, 83}, cash(85),  drops<item::slime_core>},
    {spr::shop_auto_skill,           1, {165, 81}, cash(28),  adds<&game_state::auto_skill_time, thirty_hours>},
    {spr::shop_ticket_wave,          1, {188, 84}, cash(3),   adds<&game_state::wave_replay_number, 3>},
});
// clang-format on

bool sold_out(const goods_row& goods, const game_state& state) {
    // At a cap of 19 one more is sold, which makes it 20; from then on a tap on this article does
    // nothing. The other goods never sell out.
    return goods.picture == spr::shop_ticket_boss_max && state.boss_replay_number_max >= highest_meat_cap;
}

// The last starter package is for those who have cleared the four basic elements.
bool earned(const goods_row& goods, const game_state& state) {
    // Only the sum of the first four entries counts: 10, 10, 10 and 10 are enough, while 10, 10,
    // 10 and 9 make 39 and are not.
    return goods.picture != spr::shop_starter_package3 ||
           std::accumulate(state.map_open.begin(), state.map_open.begin() + 4, 0) >= 40;
}

// The box tells what the page doesn't: the meat cap, and any currency but gold and cash.
std::string figure_for(const goods_row& goods, const game_state& state) {
    // This test must come first: the article is paid in cash, so the currency rule below would
    // leave its figure empty.
    if (goods.picture == spr::shop_ticket_boss_max) return std::to_string(state.boss_replay_number_max);
    const currency paid_in = goods.cost.paid_in;
    return paid_in == currency::gold || paid_in == currency::cash ? "" : to_text(amount_held(state, paid_in));
}

} // namespace

parent_shop_item::parent_shop_item(const goods_row& row) : shop_display(row.picture), row_(row) {}

void parent_shop_item::on_tap() {
    if (game().popup_open() || sold_out(row_, game().state)) return;
    // Marks this article and clears the mark on all others, so that an article tapped earlier
    // isn't bought along with it.
    for (auto& goods : game().all<parent_shop_item>()) goods.offered_ = &goods == this;
    // The texts are looked up by the name of the type unless the row gives a topic of its own, as
    // the boxes with item pictures do.
    offer(message::buy_goods, row_.topic.empty() ? type_name() : row_.topic, figure_for(row_, game().state));
}

void parent_shop_item::sell() {
    // The order matters: a package that isn't earned yet is turned down before pay() is called,
    // and nothing is delivered unless pay() succeeds.
    if (earned(row_, game().state) && pay(game().state, row_.cost)) row_.deliver(*this);
}

// The last page has no rows in the list, so nothing is put out there.
void shelve_goods(game& game, int page) {
    for (const auto& goods : all_goods) {
        if (goods.page == page) game.create<parent_shop_item>(goods.place, goods);
    }
}

// Everything is saved, not only the purses, so that no price is ever on disk without what it bought.
void buy_goods(game& game) {
    for (auto& goods : game.all<parent_shop_item>()) {
        if (goods.offered()) goods.sell();
    }
    game.save_system();
}

} // namespace dornwick
