// Puts a staged party into the real fighting rooms and watches what happens. Nobody helps it: there is no soul, no
// skill book, no costume and no boost.
#pragma once

#include "balance/sandbox.h"
#include "core/records.h"

#include <span>
#include <string>

namespace dornwick {

// Equipment is of normal grade, unless it is strengthened: then a green stone has made it magic, the least it can do.
struct outfit {
    item_id num{};
    int item_lv = 0;

    item_record record() const { return {num, item_lv, bonus::of(item_lv > 0 ? grade::magic : grade::normal)}; }
    friend auto operator<=>(const outfit&, const outfit&) = default;
};

// Its grade is rolled anew in every trial.
struct fighter {
    species_id num{};
    outfit gear{};
    int level = 1;
};
using party = std::span<const fighter>;

enum class venue : std::uint8_t { hunt, boss, mine };

// A stage, or the mine down to a floor.
struct challenge {
    venue held_in = venue::hunt;
    int type = 0; // the element, or the kind of boss
    int number = 1;

    // As in the stage table, or "mine7".
    std::string name() const;
    friend auto operator<=>(const challenge&, const challenge&) = default;
};

// All that the game has.
std::vector<challenge> all_challenges();

struct score {
    int wins = 0;
    double seconds = 0; // of a win, on average
};

// One fight for each seed. Gives up as soon as `wins_needed` is out of reach.
score try_challenge(const tables& data, party pets, challenge goal, int seeds, int wins_needed = 0);

// What one outing brings on average: ten minutes of waves, a boss or a descent into the mine.
struct haul {
    double seconds = 0; // with the way there and back
    double kills = 0;
    double experience = 0; // for each pet
    stock goods;
};

haul measure_haul(const tables& data, party pets, challenge ground);

} // namespace dornwick
