/*
 * Checks what the death of a monster brings in a hunt: experience, drops and quest progress. Most
 * tests go through slay, which kills one monster at a chosen drop rate and returns what fell. A
 * huge rate makes drops certain and a rate of zero leaves only what a quest forces, so the two can
 * be told apart. The experience test lets whole frames run instead and reads the gain from a pet.
 */
#include "units/unit_mob.h"

#include "core/controller.h"
#include "items/drop_item.h"
#include "items/get_item.h"
#include "units/graves/grave_pet.h"
#include "units/test_species.h"

namespace dornwick {

namespace {

class hunt_stage : public unit_stage {
public:
    hunt_stage() { enter(room_id::hunt); }

    // What the monster drops when every chance is multiplied by the rate.
    std::multimap<item_id, whole> slay(species_id num, double drop_rate = 1) {
        unit_mob& victim = monster(num);
        // A unit fills its hit points at its first step, so that has to be over before hp is set
        // to zero. Clearing the drops afterwards leaves only this monster's to be counted.
        step();
        game().destroy_all<drop_item>();
        game().system().total_drop_rate = drop_rate;
        victim.hp = 0;
        victim.on_step(); // ahead of the frame, which would put the rate back and credit the drops
        // One kill can drop the same item several times, each with its own amount, so a plain map
        // would lose some.
        std::multimap<item_id, whole> dropped;
        for (auto& drop : game().all<drop_item>()) dropped.emplace(drop.num, drop.item_num);
        game().destroy_all<drop_item>();
        return dropped;
    }
    void accept_quest(double step) {
        state().quest_check = step;
        state().quest_sub_check = quest_phase::accepted;
    }
};

// Multiplies small chances into certainty, while a chance of zero stays zero.
constexpr double surely = 1e6;

} // namespace

TEST(unit_mob, shares_its_experience_among_all_pets_and_more_under_a_boost) {
    hunt_stage play;
    const unit_pet& pet = play.pet({pup, 20});
    play.pet({pup, 20});
    play.pet({pup, 30});
    const auto share_of = [&](double worth) {
        const double before = pet.unit_exp;
        unit_mob& monster = play.monster(pup);
        monster.unit_get_exp = worth;
        play.step();
        monster.hp = -5;
        play.step();
        return pet.unit_exp - before;
    };
    // The three pets share alike, and a monster worth nothing still brings 1.
    EXPECT_EQ(share_of(100), 47);
    EXPECT_EQ(share_of(0), 1);
    play.game().create<boost_source>().buff_exp_var = 100;
    play.state().exp_rate = 2;
    play.step();
    // Were the rate still 1, the check below would pass without any boost.
    ASSERT_GT(play.game().system().total_exp_rate, 1);
    EXPECT_EQ(share_of(100), 47 * play.game().system().total_exp_rate);
}

TEST(unit_mob, drops_gold_anywhere_but_eggs_and_bait_only_in_a_basic_hunt) {
    hunt_stage play;
    const auto dropped = play.slay(pup, surely);
    ASSERT_EQ(dropped.size(), 1);
    EXPECT_GE(dropped.find(item::gold)->second, 30);
    EXPECT_LE(dropped.find(item::gold)->second, 60);
    // Even at this rate gold is the only drop, which shows that the eggs and bait below depend on
    // the marker.
    EXPECT_EQ(play.slay(species::first_monster, surely).size(), 1);

    play.game().create<basic_hunt_marker>();
    const auto in_basic_hunt = play.slay(species::first_monster, surely);
    for (const item_id id : {item::egg(element::fire, 1), item::egg_piece(element::fire), item::bait(1)}) {
        EXPECT_TRUE(in_basic_hunt.contains(id)) << static_cast<int>(id);
    }
}

TEST(unit_mob, a_gold_boss_spills_a_hoard) {
    hunt_stage play;
    const auto dropped = play.slay(species::boss_gold(5), surely);
    EXPECT_EQ(dropped.count(item::gold), 15 + 1);
    EXPECT_EQ(dropped.find(item::skill_point)->second, 16);
    // The 16 piles of gold and six other drops, the skill_point among them.
    EXPECT_EQ(dropped.size(), 16 + 6);
}

TEST(unit_mob, a_boss_wears_its_item_and_drops_the_first_only_to_a_player_without_any) {
    hunt_stage play;
    const unit_mob& boss = play.monster(species::boss_pet(2));
    m_item_system(play.game());
    play.step();
    EXPECT_EQ(boss.hp, boss.unit_up[stat::hp] + test_tables().table_item[item::equipment(78)].stats[stat::hp]);
    EXPECT_EQ(boss.item_equip->num, item::equipment(78));
    play.game().destroy_all<unit_mob>();

    const auto drops_it = [&] { return play.slay(species::boss_pet(1), surely).contains(item::equipment(42)); };
    // The pet wears another piece than the one the boss drops, so owning a different one is enough
    // to withhold it.
    const pet_record wearer{.num = pup, .unit_lv = 30, .item_equip = plain_piece(item::equipment(79))};
    const auto withheld_while = [&](instance& holder) {
        EXPECT_FALSE(drops_it()) << holder.type_name();
        // Each holder goes before the next one comes, so the pet, the grave and the loose item are
        // tried one at a time. The last check, with none left, proves that the drop does occur.
        holder.destroy();
    };
    withheld_while(play.pet(wearer));
    withheld_while(play.game().create<grave_pet>({}, wearer));
    withheld_while(play.game().create<get_item>({}, *wearer.item_equip));
    EXPECT_TRUE(drops_it());
}

TEST(unit_mob, kills_complete_the_quest_steps_that_ask_for_them) {
    hunt_stage play;
    play.accept_quest(3);
    play.slay(pup);
    EXPECT_EQ(play.state().quest_sub_check, quest_phase::accepted);
    play.slay(species::first_monster);
    EXPECT_EQ(play.state().quest_sub_check, quest_phase::done);

    play.accept_quest(5);
    // At a rate of 0 the egg can come only from the quest, and not at every kill, so up to 40 are
    // allowed. Each kill has to drop the egg and complete the step, or do neither.
    for (int kills = 0; kills < 40 && play.state().quest_under_way(5); ++kills) {
        const bool egg = play.slay(species::first_monster, 0).contains(item::egg(element::fire, 1));
        EXPECT_EQ(egg, play.state().quest_sub_check == quest_phase::done);
    }
    EXPECT_EQ(play.state().quest_sub_check, quest_phase::done);

    play.accept_quest(18);
    EXPECT_TRUE(play.slay(species::shallow_miner, 0).contains(item::strengthen_stone));
    EXPECT_EQ(play.state().quest_sub_check, quest_phase::done);
}

} // namespace dornwick
