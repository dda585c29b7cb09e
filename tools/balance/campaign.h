// Keeps the books of a player who follows a route: every pet, level and piece of equipment is paid for with outings,
// whose hauls are measured in the real game, and the outings add up to the hours of play.
#pragma once

#include "balance/market.h"
#include "balance/quests.h"
#include "balance/route.h"

#include <set>

namespace dornwick {

class campaign {
public:
    // Begins where the quests end.
    campaign(const tables& data, const quest_run& start);

    // Hatches, mixes, buys and makes whatever it lacks for that party. Throws if the party is over the COST cap.
    void assemble(party wanted);
    // Trains until the party wins nine fights in ten, or can grow no more.
    score clear(challenge goal, int seeds);

    double hours() const { return seconds_ / 3600; }
    std::vector<fighter> line_up() const;

private:
    struct member {
        species_id num{};
        outfit gear{};
        double experience = 0;
    };

    int level_of(const member& pet) const;
    bool full_grown(const member& pet) const;
    void check_open(challenge goal) const;
    std::array<int, element_count> map_open() const;

    void recruit(species_id num);
    void mix_pair(species_id parent);
    void train(std::size_t pet, int level);

    void make(outfit piece);
    void spend(item_id id, double count);
    void obtain(item_id id, double count);
    void go_out_for(item_id wanted, double enough);
    std::vector<challenge> grounds_for(item_id wanted) const;
    const haul& haul_from(challenge ground);

    const tables& data_;
    std::vector<trade> trades_;
    stock stock_;
    std::vector<member> party_;
    std::vector<member> stored_;
    std::multiset<outfit> wardrobe_; // worn or not
    std::set<challenge> cleared_;
    element home_ = element::fire; // where the party trains, since that is where its next eggs are
    double seconds_;
    std::map<std::pair<std::string, challenge>, haul> hauls_; // by the party that they were measured with
};

} // namespace dornwick
