/*
 * Simulates a player's progress without playing each hour: outings are measured once per party and
 * stage, then added up in proportion. Everything wanted comes down to spend, which calls obtain,
 * which trades for the item or calls go_out_for; trading spends materials in turn, so the calls
 * recurse until something has to be hunted. go_out_for is where outings add time, goods and
 * experience, so every price ends up as seconds. Winning stages with clear opens more grounds and
 * eggs, which is why a route's goals have to come in an order that check_open accepts.
 */
#include "balance/campaign.h"

#include "activities/hunting/basic_hunt.h"
#include "activities/village/status_bar.h"
#include "core/tables.h"
#include "items/upgrade.h"
#include "units/experience.h"
#include "units/unit_pet.h"

#include <algorithm>
#include <fmt/format.h>

namespace dornwick {

namespace {

// Stands in for an item where an outing is wanted for its experience.
constexpr item_id experience{};
constexpr item_id magic_dust = item::material(20);

constexpr double meat_cap = 10;
constexpr int level_step = 2;
constexpr double seconds_per_mix = 60;  // hatching, arming, and swapping pets in and out of storage
constexpr int highest_hunted_class = 4; // beyond it, mixing is quicker than waiting for an egg
// Relies on the eggs of one element having consecutive ids from class 1 to the top class.
constexpr bool is_found_in(element kind, item_id id) {
    return id == item::egg_piece(kind) || (id >= item::egg(kind, 1) && id <= item::egg(kind, top_class));
}

double yield_of(const haul& outing, item_id wanted) {
    return wanted == experience ? outing.experience : count_of(outing.goods, wanted);
}

// On average, with the failures and the steps that they lose.
double stones_to_reach(int item_lv) {
    // The average of many pieces, drawn from a fixed seed so that the same level costs the same in
    // every run. For level 0 the inner loop never starts and the result is 0.
    constexpr int pieces = 1000;
    const item_record stones{item::strengthen_stone};
    random_source random{1};
    double spent = 0;
    for (int made = 0; made < pieces; ++made) {
        for (item_record piece; piece.item_lv < item_lv;) {
            // Paid before the attempt, so failed attempts cost stones too.
            spent += static_cast<double>(terms_of(piece, stones).upgrade_cost);
            // Drawn in a statement of its own because C++ leaves the order of evaluating arguments
            // open, and the two draws could otherwise change places.
            const double draw = random.percent();
            try_upgrade(piece, stones, draw, random.percent());
        }
    }
    return spent / pieces;
}

// Dust is what the bin leaves of equipment, and the cheapest equipment comes from the first random recipe.
trade scrapping(const tables& data, const std::vector<trade>& recipes) {
    const auto cheapest = std::ranges::find_if(recipes, [](const trade& each) { return each.got.size() > 1; });
    return {"scrap", cheapest->given, bin_proceeds(data, cheapest->got)};
}

// Without cash and without the draws.
std::vector<trade> plain_trades(const tables& data) {
    auto trades = shop_trades(data);
    // Only the shop's trades are filtered. The recipes added below keep their random ones, which
    // scrapping looks for by their several products.
    std::erase_if(trades, [](const trade& each) { return !each.given.contains(item::gold) || each.got.size() > 1; });
    const auto recipes = recipe_trades(data);
    trades.insert(trades.end(), recipes.begin(), recipes.end());
    return trades;
}

} // namespace

campaign::campaign(const tables& data, const quest_run& start)
    : data_(data), trades_(plain_trades(data)), stock_(start.belongings), seconds_(60 * start.minutes) {
    for (const auto& pet : start.pets) party_.push_back({pet.num, {}, lifetime_experience(pet)});
    // Gives grounds_for one hunt to offer from the very beginning, and lets check_open accept
    // fire2.
    cleared_.insert(parse_challenge("fire1"));
}

// The party

int campaign::level_of(const member& pet) const {
    int level = 1;
    // Takes off the price of one level after another. At the species' highest level it stops, so
    // experience beyond that changes nothing.
    for (double left = pet.experience; level < data_.table_unit[pet.num].max_lv && left >= exp_value(level); ++level) {
        left -= exp_value(level);
    }
    return level;
}

bool campaign::full_grown(const member& pet) const {
    return level_of(pet) == data_.table_unit[pet.num].max_lv;
}

std::vector<fighter> campaign::line_up() const {
    std::vector<fighter> pets;
    for (const member& pet : party_) pets.push_back({pet.num, pet.gear, level_of(pet)});
    return pets;
}

std::array<int, element_count> campaign::map_open() const {
    std::array<int, element_count> highest{};
    for (const challenge& won : cleared_) {
        // Later stages overwrite earlier ones, so this counts on the set listing an element's
        // stages in rising order. An element without a win stays at 0.
        if (won.held_in == venue::hunt) highest[won.type] = won.number;
    }
    return highest;
}

void campaign::assemble(party wanted) {
    int cost = 0;
    for (const fighter& pet : wanted) cost += get_point_cost(data_.table_unit[pet.num]);
    if (cost > leadership_cap(map_open())) throw std::runtime_error{"over the COST cap: " + describe(data_, wanted)};

    // The old party does the work, in its own equipment.
    for (const fighter& pet : wanted) {
        // Counted afresh on each round, in the party and in storage, since recruit adds just one
        // pet of this species at a time.
        const auto owned = [&] {
            return std::ranges::count(party_, pet.num, &member::num) +
                   std::ranges::count(stored_, pet.num, &member::num);
        };
        while (owned() < std::ranges::count(wanted, pet.num, &fighter::num)) recruit(pet.num);
        if (pet.gear == outfit{}) continue;
        while (std::cmp_less(wardrobe_.count(pet.gear), std::ranges::count(wanted, pet.gear, &fighter::gear))) {
            make(pet.gear);
        }
    }

    // Everyone goes into storage, most experienced first, and the party is picked anew from there.
    // As the old party is put in front and the sort is stable, its members win ties against stored
    // pets.
    stored_.insert(stored_.begin(), party_.begin(), party_.end());
    std::ranges::stable_sort(stored_, std::greater{}, &member::experience);
    party_.clear();
    for (const fighter& pet : wanted) {
        const auto eldest = std::ranges::find(stored_, pet.num, &member::num);
        party_.push_back({pet.num, pet.gear, eldest->experience});
        stored_.erase(eldest);
    }
}

// The new pet waits in storage.
void campaign::recruit(species_id num) {
    const auto& row = data_.table_unit[num];
    const element kind = element_of(row.type).value();
    const item_id egg = item::egg(kind, row.class_);
    if (kind <= element::wind) home_ = kind;
    // If fire is won up to stage 3, a fire egg of class 3 is hunted for, while one of class 4 is
    // replaced by mixing two pets of class 3. An egg in stock is used in any case, and the top
    // class is never mixed.
    const bool hunted = row.class_ <= std::min(highest_hunted_class, map_open()[static_cast<int>(kind)]);
    if (count_of(stock_, egg) >= 1 || hunted || row.class_ == top_class) {
        spend(egg, 1);
    } else {
        mix_pair(species::of(kind, row.class_ - 1));
    }
    // Has to go at the end, where mix_pair expects to find the two parents it has just recruited.
    stored_.push_back({num});
}

// The two are raised in the party's last two places.
void campaign::mix_pair(species_id parent) {
    recruit(parent);
    recruit(parent);
    // Needs a party of at least two. The same swap run again puts the old members back, and leaves
    // the parents at the end of storage for removal.
    const auto trade_places = [&] { std::swap_ranges(party_.end() - 2, party_.end(), stored_.end() - 2); };
    trade_places();
    // Training one is enough: both are of one species, start without experience and gain the same
    // from each outing.
    train(party_.size() - 1, data_.table_unit[parent].max_lv);
    trade_places();
    stored_.resize(stored_.size() - 2);
    seconds_ += seconds_per_mix;
}

void campaign::train(std::size_t pet, int level) {
    // The experience that a pet of this level has gathered since level 1. One outing may not be
    // enough, and each further one is chosen again with the levels reached so far.
    const double needed = lifetime_experience({.unit_lv = level});
    while (party_[pet].experience < needed) go_out_for(experience, needed - party_[pet].experience);
}

void campaign::check_open(challenge goal) const {
    bool open = goal.number == 1 || cleared_.contains({goal.held_in, goal.type, goal.number - 1});
    // The first hunt of an element beyond wind asks for more: as many elements won to their last
    // stage as its own type number, and a top-class pet of the element before it in the party.
    if (goal.held_in == venue::hunt && goal.number == 1 && element(goal.type) > element::wind) {
        const auto earlier = map_open();
        const species_id key = species::of(element(goal.type - 1), top_class);
        open = std::ranges::count(earlier, stages_per_element) == goal.type &&
               std::ranges::count(party_, key, &member::num) > 0;
    }
    if (!open) throw std::runtime_error{goal.name() + " is still locked"};
}

score campaign::clear(challenge goal, int seeds) {
    check_open(goal);
    // Nine tenths, rounded up: 100 seeds need 90 wins, and 25 need 23.
    const int wins_needed = (9 * seeds + 9) / 10;
    // Pets that can still grow sort before those that can't, then by experience. So if the first
    // is full grown, all are, and the result counts however few the wins.
    const auto youth = [&](const member& pet) { return std::pair{full_grown(pet), pet.experience}; };
    for (;;) {
        const auto youngest = std::ranges::min_element(party_, {}, youth);
        const bool last_try = full_grown(*youngest);
        const score result = try_challenge(data_, line_up(), goal, seeds, last_try ? 0 : wins_needed);
        if (last_try || result.wins >= wins_needed) {
            cleared_.insert(goal);
            // Only the try that counts adds its time; the failed ones before it are free.
            seconds_ += result.seconds;
            return result;
        }
        const int next_level = std::min(level_of(*youngest) + level_step, data_.table_unit[youngest->num].max_lv);
        train(youngest - party_.begin(), next_level);
    }
}

// Goods

// From a less strengthened one if there is one, though all its stones are paid for again.
void campaign::make(outfit piece) {
    // The lower bound is the least strengthened piece of this kind, if there is one. With +1 and
    // +5 owned, a wanted +3 uses up the +1; with only the +5, a new piece is bought.
    const auto is_weaker = [&](auto owned) { return owned != wardrobe_.end() && *owned < piece; };
    if (const auto weakest = wardrobe_.lower_bound({piece.num}); is_weaker(weakest)) {
        wardrobe_.erase(weakest);
    } else {
        spend(piece.num, 1);
    }
    if (piece.item_lv > 0) spend(item::plain_grade_stone, 1);
    spend(item::strengthen_stone, stones_to_reach(piece.item_lv));
    wardrobe_.insert(piece);
}

void campaign::spend(item_id id, double count) {
    // May stop short by up to the tolerance, so the stock can end a hair below zero.
    obtain(id, count);
    stock_[id] -= count;
}

void campaign::obtain(item_id id, double count) {
    const auto missing = [&] { return count - stock_[id]; };
    // The trade that gives the most of it for one deal. If no trade gives it at all, this is just
    // some trade, and the check in the loop sends the party out instead.
    const trade& best =
        *std::ranges::max_element(trades_, {}, [&](const trade& each) { return count_of(each.got, id); });
    const trade source = id == magic_dust ? scrapping(data_, trades_) : best;
    // Whole deals only: if 5 are missing and a deal gives 2, three are made and the extra one
    // stays in stock.
    while (missing() > tolerance) {
        if (!source.got.contains(id)) {
            go_out_for(id, missing());
            continue;
        }
        for (const auto& [material, each] : source.given) spend(material, each);
        add_to(stock_, source.got);
    }
}

// To save time, most elements are represented by their highest stage alone.
std::vector<challenge> campaign::grounds_for(item_id wanted) const {
    std::vector<challenge> grounds;
    const auto highest = map_open();
    for (int type = 0; type < element_count; ++type) {
        const bool of_interest = element(type) == home_ || is_found_in(element(type), wanted);
        // With an element won up to stage 7, this lists stages 1 to 7 if it is of interest,
        // otherwise 7 alone. One without a win lists nothing.
        for (int number = of_interest ? 1 : std::max(1, highest[type]); number <= highest[type]; ++number) {
            grounds.push_back({venue::hunt, type, number});
        }
    }
    // Bosses and mines cost one meat each, so without it only hunts remain.
    if (count_of(stock_, item::meat) < 1) return grounds;
    for (const challenge& won : cleared_) {
        const bool is_last = !cleared_.contains({won.held_in, won.type, won.number + 1});
        if (won.held_in == venue::boss || (won.held_in == venue::mine && is_last)) grounds.push_back(won);
    }
    return grounds;
}

// Makes the outing that brings the most of it in a second, or only as much of a hunt as `enough` takes. While meat is
// short for what only bosses have, that is the one with the most experience. Meat is never left to overflow.
void campaign::go_out_for(item_id wanted, double enough) {
    double& meat = stock_[item::meat];
    const bool nearly_full = meat >= meat_cap - 1 && meat <= meat_cap;
    const auto merit = [&](challenge ground) {
        const haul& outing = haul_from(ground);
        const bool meat_is_due = nearly_full && ground.held_in != venue::hunt;
        // Compared from left to right: first the need to use up meat, then the yield per second,
        // then experience, which decides when no ground yields any of it.
        return std::tuple{meat_is_due, yield_of(outing, wanted) / outing.seconds, outing.experience / outing.seconds};
    };
    const challenge ground = std::ranges::max(grounds_for(wanted), {}, merit);
    const haul& outing = haul_from(ground);
    const bool hunt = ground.held_in == venue::hunt;
    const double share =
        hunt && yield_of(outing, wanted) > enough ? (enough + tolerance) / yield_of(outing, wanted) : 1;

    seconds_ += share * outing.seconds;
    add_to(stock_, outing.goods, share);
    if (!hunt) --meat;
    if (meat < meat_cap) meat = std::min(meat_cap, meat + share * outing.seconds / seconds_per_meat);
    for (member& pet : party_) pet.experience += share * outing.experience;
    // Ends the loops in obtain and train when no open ground brings what they want.
    if (hours() > 5000) throw std::runtime_error{"no end to the hunt for " + data_.table_item[wanted].name};
}

// Levels are rounded down to fives, so that one measurement serves for a while.
const haul& campaign::haul_from(challenge ground) {
    auto pets = line_up();
    // Level 23 is measured as 20, and level 4 as 1 since 0 is no level. The rounding is for the
    // measurement only; the members keep their experience.
    for (fighter& pet : pets) pet.level = std::max(1, pet.level / 5 * 5);
    const auto [known, is_new] = hauls_.try_emplace({describe(data_, pets), ground});
    if (is_new) known->second = measure_haul(data_, pets, ground);
    // References into a std::map survive later insertions, so callers may hold on to one haul
    // while others are measured.
    return known->second;
}

} // namespace dornwick
