/*
 * Draws what the player holds against each capacity and turns presses on the cells into offers to
 * raise one for gold. The page on view picks a row of the storages table, and drawing, offering
 * and paying for a box all go through that row. Choosing a cell just opens a dialog;
 * expand_storage and expand_party work the price out again and charge it, so the state at that
 * moment counts. place_of serves the drawing, the hit test and the quest pointer alike.
 */
#include "activities/village/status_bar.h"

#include "core/fonts.h"
#include "core/game.h"
#include "engine/rows.h"
#include "items/get_item.h"
#include "units/party.h"
#include "units/storage/storage_pet.h"
#include "units/unit_pet.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace dornwick {

namespace {

constexpr double x_var = 300; // from the view's left edge
constexpr double y_var = 29;  // in the room, so the lower screens have no bar
constexpr double cell_pitch = 37;
constexpr point cell_size{38, 18};

// The frames of spr::village_integration_icon.
enum class plate : std::uint8_t { items, eggs, stored_pets, party, leadership, soul_points, memory_points };

int stored_pet_num(const game& game) {
    return game.count<storage_pet>();
}

struct storage {
    double page;
    plate shown_on;
    int (*held)(const game&);
    // A pointer to the member, so the same code can read and raise whichever of the three
    // capacities the row stands for.
    int game_state::*capacity;
    int limit;            // of what gold can buy
    double price_divisor; // of the capacity's cube
    // Completed as soon as the offer is opened, whether or not the player buys.
    double quest_step;
    std::string_view topic;
};

constexpr auto storages = std::to_array<storage>({
    {page::items, plate::items, current_item_num, &game_state::item_box_max_number, 60, 3, 12, "storage_item"},
    {page::eggs, plate::eggs, current_item_egg_num, &game_state::egg_box_max_number, 30, 2, 13, "storage_egg"},
    {page::pets, plate::stored_pets, stored_pet_num, &game_state::friend_box_max_number, 30, 1, 14, "storage_friend"},
});

// Null on the field.
const storage* storage_on_view(const game& game) {
    return find_row(storages, &storage::page, game.view.x);
}

// Nothing at the limit.
std::optional<whole> up_cost(const storage& box, const game_state& state) {
    // The price grows with the cube of the present capacity: an item box of 30 costs 27000 / 3 =
    // 9000 gold to raise by one, and at 60 there is no price any more.
    const double size = state.*box.capacity;
    if (size >= box.limit) return std::nullopt;
    return to_whole(size * size * size / box.price_divisor);
}

// Nothing when the party is as large as it gets.
std::optional<whole> party_slot_price(const game_state& state) {
    constexpr auto prices = std::to_array<whole>({100, 500, 1000, 5000, 10000, 20000});
    // The present size picks the price of the next place: size 1 pays 100, size 6 pays 20000, and
    // from 7 on there is none. A size below 1 is treated as 1, which keeps the index in range.
    if (state.friend_max_number > std::ssize(prices)) return std::nullopt;
    return prices[static_cast<std::size_t>(std::max(state.friend_max_number, 1) - 1)];
}

// The three boxes share the item box's labels.
void offer_storage(game& game, const storage& box) {
    game.state.complete_quest(box.quest_step);
    const auto& texts = game.texts;
    const std::string topic{box.topic};
    const std::string no = texts.basics("storage_item_no");
    if (const auto price = up_cost(box, game.state)) {
        const std::string body = texts.basics(topic + "_guide") + std::to_string(*price);
        game.m_s(message::capacity, {texts.basics(topic + "_title"), body, texts.basics("storage_item_ok"), no});
    } else {
        const dialog full = texts.topic("storage_item2");
        game.m_s(message::notice, {texts.basics(topic + "2_title"), full.ims2, full.ims_ok, no});
    }
}

void offer_party_slot(game& game) {
    const auto price = party_slot_price(game.state);
    dialog words = game.texts.topic(price ? "pet_increase" : "pet_increase2");
    words.ims = game.texts.basics("pet_increase_title");
    if (price) words.ims2 += std::to_string(*price);
    // The same kind of message is used with and without a price, so OK can reach expand_party when
    // nothing is for sale; that function has to cope with it.
    game.m_s(message::party_size, std::move(words));
}

void draw_plate(canvas& screen, plate which, point at) {
    screen.sprite(spr::village_integration_icon, at, {.frame = static_cast<double>(which)});
}

// On either side of the slash that the plate carries.
void draw_count(canvas& screen, point slash, int count, int cap) {
    // Red means over the cap; a count equal to it stays black.
    const text_style count_style{.font = font_maker_ext_kov, .tint = count > cap ? red : black, .align = align::right};
    screen.text({slash.x - 2, slash.y}, std::to_string(count), count_style);
    screen.text({slash.x + 2, slash.y}, std::to_string(cap), {.font = font_maker_ext_kov, .tint = black});
}

void draw_capacity(canvas& screen, plate which, point at, int count, int cap) {
    draw_plate(screen, which, at);
    // The slash is in the middle of the leadership plate but 8 to the right on the others.
    draw_count(screen, {at.x + (which == plate::leadership ? 0 : 8), at.y}, count, cap);
}

void draw_points(canvas& screen, plate which, point at, double points) {
    draw_plate(screen, which, at);
    const text_style style{.font = font_maker_ext_kov, .tint = black, .align = align::centre};
    screen.text(at + point{1, 1}, to_text(std::floor(points)), style);
}

} // namespace

int current_item_egg_num(const game& game) {
    return static_cast<int>(std::ranges::count_if(game.all<get_item>(), &get_item::is_egg));
}

int current_item_num(const game& game) {
    // Everything that is not an egg counts here, so each get_item is charged to exactly one of the
    // two boxes.
    return game.count<get_item>() - current_item_egg_num(game);
}

int leadership_cap(std::span<const int> map_open) {
    constexpr auto caps = std::to_array<weighted<int>>({{40, 224}, {50, 270}, {60, 330}, {70, 402}, {80, 486}});
    // The thresholds are compared with the sum over all elements: a total of 45 lies between 40
    // and 50 and gives a cap of 270.
    return pick(caps, std::accumulate(map_open.begin(), map_open.end(), 0.0));
}

void expand_storage(game& game) {
    const storage* box = storage_on_view(game);
    if (!box) return;
    const auto price = up_cost(*box, game.state);
    // pay comes last in the test because it takes the gold; the capacity rises only if it
    // succeeds.
    if (!price || !pay(game.state.gold, *price)) return;
    ++(game.state.*box->capacity);
    game.play(sound::click);
}

void expand_party(game& game) {
    const auto price = party_slot_price(game.state);
    if (price && pay(game.state.gold, *price)) ++game.state.friend_max_number;
    game.play(sound::click);
    // Outside the if on purpose of the step: it completes even when the party is full or the gold
    // is short.
    game.state.complete_quest(16);
}

point village_integration_icon::place_of(cell which) const {
    // Measured from the view, so the bar follows the page. At view.x 0 the cells run leftwards
    // from x 300 through 263, 226 and 189 to 152.
    return {game().view.x + x_var - cell_pitch * static_cast<int>(which), y_var};
}

void village_integration_icon::on_room_start() {
    // Worked out afresh in every room, so stages opened during a hunt count from the next room on.
    game().state.leadership_total_max = leadership_cap(game().state.map_open);
}

void village_integration_icon::on_press(point at) {
    if (game().busy()) return;
    // The cells are 38 wide but 37 apart, so neighbours overlap slightly; the first in this list,
    // the one further right, takes the press.
    for (const cell each : {capacity, party_size, leadership, soul_points, memory_points}) {
        if (rect::around(place_of(each), cell_size).contains(at)) return choose(each);
    }
}

void village_integration_icon::choose(cell which) {
    const storage* box = storage_on_view(game());
    // Off the pet page just the capacity cell answers, in step with draw, which leaves the others
    // out there.
    if (!box || (which != capacity && box->page != page::pets)) return;
    game().play(sound::click);
    switch (which) {
    case capacity: return offer_storage(game(), *box);
    case party_size: return offer_party_slot(game());
    case leadership: return game().m_s(message::notice, game().texts.topic("leadership"));
    // The two point cells click but open nothing.
    default: return;
    }
}

void village_integration_icon::draw(canvas& screen) const {
    const storage* box = storage_on_view(game());
    if (!box) return;
    if (box->page == page::pets) draw_pet_cells(screen);
    draw_capacity(screen, box->shown_on, place_of(capacity), box->held(game()), game().state.*box->capacity);
}

void village_integration_icon::draw_pet_cells(canvas& screen) const {
    const auto& state = game().state;
    draw_points(screen, plate::memory_points, place_of(memory_points), static_cast<double>(state.memory_point));
    draw_points(screen, plate::soul_points, place_of(soul_points), state.soul_point);
    draw_capacity(screen, plate::leadership, place_of(leadership), party_leadership(game()),
                  state.leadership_total_max);
    draw_capacity(screen, plate::party, place_of(party_size), game().count<unit_pet>(), state.friend_max_number);
}

} // namespace dornwick
