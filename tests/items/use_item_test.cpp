/*
 * Uses items from the bag and checks three things: what the use yields, how much of the stack it
 * takes, and whether the game is saved at once. Each test sets up the items, pets or state that
 * the use depends on, and limits are approached from one step below. Random contents are checked
 * through functions of the draw, so no test depends on luck for them.
 */
#include "items/uses/use_item.h"

#include "items/item_stage.h"
#include "items/uses/surprises.h"
#include "persistence/load.h"
#include "units/mixing/mix_effect_move.h"
#include "units/unit_pet.h"

namespace dornwick {

namespace {

// With levels_short at 0 the pet is at its species' highest level, which is what a mix asks for; 1
// leaves it just below.
unit_pet& add_pet(stage& play, species_id num, int levels_short = 0) {
    const int level = play.game().tables.table_unit[num].max_lv - levels_short;
    return create_unit_pet(play.game(), pet_record{.num = num, .unit_lv = level}, {500, floor_y});
}

} // namespace

TEST(use_item, an_egg_hatches_and_completes_its_quest_step) {
    item_stage play;
    constexpr item_id egg = item::egg(element::water, 3);
    play.turn_to(page::eggs).give(egg, 2);
    // The quest must be at this step and accepted beforehand, so that hatching has something to
    // complete.
    play.state().quest_check = 6;
    play.state().quest_sub_check = quest_phase::accepted;
    play.use(egg);
    EXPECT_EQ(play.held(egg), 1);
    EXPECT_EQ(play.the<unit_pet>().num, play.game().tables.table_item[egg].hatch);
    EXPECT_EQ(play.state().quest_sub_check, quest_phase::done);
}

TEST(use_item, a_quit_right_after_a_use_keeps_both_price_and_goods) {
    item_stage play;
    play.give(item::special_package, 2);
    // The relaunch drops what was only in memory and the game continues from its save. One package
    // fewer together with its contents shows that both were written.
    continue_saved_game(play.use(item::special_package).relaunch().game());
    EXPECT_EQ(play.held(item::special_package), 1);
    EXPECT_EQ(play.held(item::exp_ticket_1), 50);
    EXPECT_EQ(play.state().cash, 10);

    // This egg came out of the package used above, so the second half relies on the first one's
    // save.
    constexpr item_id egg = item::egg(element::fire, 6);
    play.enter(room_id::village);
    continue_saved_game(play.turn_to(page::eggs).use(egg).relaunch().game());
    EXPECT_EQ(play.held(egg), 0);
    EXPECT_EQ(play.count<unit_pet>(), 1);
}

TEST(use_item, takes_one_the_stack_or_nothing_and_saves_only_surprises) {
    struct row {
        item_id id;
        whole left;
        bool saves;
    };
    // Each use starts with 3, so 2 left means one was taken, 0 the whole stack and 3 nothing.
    // Taking and saving are independent: the lens keeps all three here and still saves.
    for (const auto [id, left, saves] : std::initializer_list<row>{
             {item::special_package, 2, true},
             {item::attendance_reset, 2, false},
             {item::lucky_box, 2, true},
             {item::gift_box, 2, true},
             {item::grading_lens, 3, true},
             {item::exp_ticket_1, 2, false},
             {item::fishy_egg, 2, false},
             {item::costume_mender, 0, false},
             {item::bait(2), 3, false},
             {item::item_box_ticket, 3, false},
             {item::leather, 3, false},
         }) {
        SCOPED_TRACE(static_cast<int>(id));
        item_stage play;
        play.give(id, 3);
        EXPECT_EQ(play.use(id).held(id), left);
        EXPECT_EQ(play.saved(), saves);
    }
}

TEST(use_item, pays_out_points_gold_and_the_package) {
    item_stage play;
    // Points go in as a whole stack, giving 10 at once, while of the ten packages only one is
    // opened. The totals are read after all four uses, so a figure may come from more than one of
    // them.
    for (const item_id id : {item::skill_point, item::soul_point, item::event_coin, item::special_package}) {
        play.give(id, 10);
        play.use(id);
    }
    EXPECT_EQ(play.state().skill_point, 10);
    EXPECT_EQ(play.state().soul_point, 10);
    EXPECT_EQ(play.state().gold, 365);
    EXPECT_EQ(play.state().item_key_normal, 20);
    EXPECT_EQ(play.held(item::small_exp_potion), 50);
    EXPECT_EQ(play.held(item::egg(element::fire, 6)), 1);
}

TEST(use_item, a_potion_prolongs_its_like_replaces_a_weaker_boost_and_yields_to_a_stronger) {
    struct row {
        double rate;
        whole time;
        double rate_after;
        whole time_after;
    };
    // A rate counts only while its time lasts, so 3 with no time left is replaced. An equal rate
    // adds its time, 50 + 300 = 350; a weaker one is replaced and its 50 are lost; a stronger one
    // stays and the potion is not taken.
    for (const auto each : {row{1, 0, 2, 300}, {3, 0, 2, 300}, {2, 50, 2, 350}, {1.5, 50, 2, 300}, {3, 50, 3, 50}}) {
        item_stage play;
        play.state().exp_rate = each.rate;
        play.state().exp_rate_keep_time = each.time;
        play.give(item::small_exp_potion);
        play.use(item::small_exp_potion);
        EXPECT_EQ(play.state().exp_rate, each.rate_after);
        EXPECT_EQ(play.state().exp_rate_keep_time, each.time_after);
        // Only the refused row ends with rate 3, so this also tells whether the potion was kept.
        EXPECT_EQ(play.held(item::small_exp_potion), each.rate_after == 3 ? 1 : 0);
    }
}

TEST(use_item, tickets_and_seeds_stop_at_their_limits) {
    item_stage play;
    play.state().item_box_max_number = 79;
    play.give(item::item_box_ticket, 5);
    play.give(item::seed_2, 5);
    // Three tries each. The ticket works once, from 79 to 80, and leaves 4 of 5; the seed works
    // twice and leaves 3.
    for (int i = 0; i < 3; ++i) play.use(item::item_box_ticket).use(item::seed_2);
    EXPECT_EQ(play.state().item_box_max_number, 80);
    EXPECT_EQ(play.held(item::item_box_ticket), 4);
    EXPECT_EQ(play.held(item::seed_2), 3);
}

TEST(use_item, a_mix_needs_every_pet_full_grown_and_takes_no_more_than_it_needs) {
    item_stage play;
    constexpr item_id core = item::boss_core(2);
    play.give(core, 2);
    // One level short, so only the pet with the sword counts and the mix must take neither core
    // nor pets.
    add_pet(play, species::boss_pet(1), 1);
    add_pet(play, species::boss_pet(1)).equip(sword_of(grade::rare));
    EXPECT_EQ(play.use(core).held(core), 2);
    EXPECT_EQ(play.count<unit_pet>(), 2);

    add_pet(play, species::boss_pet(1));
    add_pet(play, species::boss_pet(1));
    EXPECT_EQ(play.use(core).held(core), 1);
    EXPECT_EQ(play.count<unit_pet>(), 2);
    // The sword worn by a pet that went into the mix comes back to the bag.
    EXPECT_EQ(play.held(sword), 1);
    EXPECT_EQ(play.the<mix_effect_move>().product().num, species::boss_pet(2));
}

TEST(use_item, evolution_makes_a_fresh_legend_and_keeps_the_stone) {
    item_stage play;
    constexpr item_id stone = item::evolution_stone(2);
    play.give(stone);
    // With nothing to evolve, the stone stays the only item in the bag.
    EXPECT_EQ(play.use(stone).count<get_item>(), 1);
    play.give({.num = item::equipment(42), .item_lv = 9, .ab_bonus = bonus::of(grade::legend, 4)});
    EXPECT_EQ(play.use(stone).held(stone), 1);
    // Stops here on failure, because the lookup below is dereferenced and would find nothing.
    ASSERT_EQ(play.held(item::equipment(78)), 1);
    EXPECT_EQ(play.held(item::equipment(42)), 0);
    // Only the legend grade is set on the new piece: the old level 9 and the 4 points of its bonus
    // are not carried over.
    EXPECT_EQ(find_item(play.game(), item::equipment(78))->record(),
              (item_record{.num = item::equipment(78), .ab_bonus = bonus::of(grade::legend)}));
}

TEST(use_item, the_lens_grades_only_what_has_no_grade) {
    item_stage play;
    auto& pet = add_pet(play, species::first_pet);
    auto& plain = play.give(sword_of(grade::none, 0, 4));
    auto& graded = play.give(sword_of(grade::legend));
    play.give(item::grading_lens);
    play.use(item::grading_lens);
    EXPECT_NE(pet.ab_bonus.tenths, 0);
    EXPECT_NE(plain.ab_bonus.grade(), grade::none);
    EXPECT_EQ(plain.ab_bonus.points, 3);
    // A piece that already has a grade must come out exactly as it went in.
    EXPECT_EQ(graded.record(), sword_of(grade::legend));
}

TEST(use_item, surprises_change_right_at_their_bounds) {
    const auto expect_bounds = [](auto content, std::initializer_list<double> bounds) {
        for (const double bound : bounds) {
            // The step back has to stay below 0.5, since the gift box has bounds at 99 and 99.5:
            // 99.5 - 0.4 = 99.1 is still in the same row.
            EXPECT_EQ(content(bound - 0.4), content(bound)) << bound;
            EXPECT_NE(content(bound), content(bound + 0.01)) << bound;
        }
    };
    expect_bounds(lucky_box_content, {50, 80, 94, 99});
    expect_bounds(gift_box_content, {20, 40, 60, 80, 90, 95, 99.5});
    expect_bounds([](double draw) { return crop_from(item::seed_1, draw); }, {70, 94, 99});
    expect_bounds([](double draw) { return crop_from(item::seed_2, draw); }, {40, 80, 95});
    expect_bounds([](double draw) { return crop_from(item::seed_3, draw); }, {30, 60, 90});
    EXPECT_EQ(gift_box_content(99.999), item::option_stone);
}

} // namespace dornwick
