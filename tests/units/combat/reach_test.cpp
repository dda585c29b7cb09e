// Checks the shipped tables against the attack kinds: no species may have an attack that misses by design.
#include "arena.h"
#include "units/attacks/att_decision.h"
#include "units/graves/grave_pet.h"

#include <algorithm>
#include <cmath>

namespace dornwick {

namespace {

constexpr int wings_of_return = 68;

// The slimmest, the widest, the shortest and the one that flies highest.
std::vector<species_id> awkward_targets() {
    // Picks by the size of the running sprite and by floor_gap. One species may hold several of
    // these extremes and is then listed, and tested, more than once.
    const auto& rows = shipped_tables().table_unit.rows();
    const auto by_width = std::ranges::minmax_element(rows, {}, [](auto& row) { return info(row.spr_run).size.x; });
    const auto shortest = std::ranges::min_element(rows, {}, [](auto& row) { return info(row.spr_run).size.y; });
    const auto highest = std::ranges::max_element(rows, {}, &species_row::floor_gap);
    return {by_width.min->id, by_width.max->id, shortest->id, highest->id};
}

struct duel {
    species_id user;
    side team;
    int kind;
    species_id target;
    double gap; // as the ranges count it: between the origins, less both sprites' x-offsets
};

// The enemy is hurt, or the user is healed.
bool has_an_effect(arena& play, const duel& set_up) {
    // Many duels share one arena, so the units of the last one have to go first. A user on the
    // pets' side stands at 60 and faces right, one on the monsters' side at 260 and faces left.
    play.game().destroy_all<unit>();
    const int facing = set_up.team == side::pets ? 1 : -1;
    auto& user = play.add(set_up.team, 160 - 100 * facing, set_up.user);
    auto& target = play.add(opposite(set_up.team), 160, set_up.target);
    const double apart = set_up.gap + user.origin().x + target.origin().x;
    // The straight distance is apart, so the difference in height is taken out of it: 50 apart
    // with 30 in height puts the target 40 to the side. It must not be smaller than that height,
    // or the root isn't a number.
    target.x = user.x + facing * std::sqrt(apart * apart - std::pow(target.y - user.y, 2));
    // Half the hit points leave room for a heal to show.
    user.hp = arena::full_hp / 2;
    play.step();
    play.launch(user, set_up.kind);
    const auto effect = [&] { return target.hp < arena::full_hp || user.hp > arena::full_hp / 2; };
    // With neither an attack nor a decision left, nothing more can happen: that is a miss.
    play.step_until([&] { return effect() || play.count<parent_attack>() + play.count<att_decision>() == 0; });
    // What is still under way could strike in the next duel.
    clear_attacks(play.game());
    return effect();
}

} // namespace

TEST(shipped_attacks, of_every_species_hit_or_heal_from_near_and_far) {
    arena play;
    play.game().create<basic_hunt_marker>(); // pets fly only there
    const auto targets = awkward_targets();
    for (const auto& species : shipped_tables().table_unit.rows()) {
        if (species.id == species::training_dummy) continue;
        for (const auto& slot : species.attacks) {
            SCOPED_TRACE(std::to_string(static_cast<int>(species.id)) + " attack" + std::to_string(slot.kind));
            ASSERT_TRUE(find_attack_kind(slot.kind));
            EXPECT_GE(slot.range, species.dis_min) << "it keeps too far away to use it";
            // Its kind and range are checked above, but it isn't expected to hurt or heal.
            if (slot.kind == wings_of_return) continue;
            for (const side team : {side::pets, side::monsters}) {
                for (const species_id target : targets) {
                    // From almost touching to one pixel beyond the range: a range of 100 gives 3,
                    // dis_min, 50 and 101.
                    for (const double gap : {3.0, species.dis_min, slot.range / 2, slot.range + 1}) {
                        EXPECT_TRUE(has_an_effect(play, {species.id, team, slot.kind, target, gap}))
                            << "on " << static_cast<int>(target) << " at " << gap;
                    }
                }
            }
        }
    }
}

TEST(shipped_attacks, of_the_skill_books_hit_or_heal) {
    arena play;
    for (const int kind : {94, 96, 97, 98, 99, 100, 101}) {
        for (const species_id target : awkward_targets()) {
            for (const double gap : {4.0, 50.0, 90.0}) {
                EXPECT_TRUE(has_an_effect(play, {species::first_pet, side::pets, kind, target, gap}))
                    << "attack" << kind << " on " << static_cast<int>(target) << " at " << gap;
            }
        }
    }
}

} // namespace dornwick
