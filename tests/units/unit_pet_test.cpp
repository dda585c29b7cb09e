/*
 * Follows a pet through levelling, the numbers that rise from it, its caps, damaged records,
 * equipment, its description and hiding. Each test places pets on a unit_stage, steps frames or
 * plays the finger, and reads back fields or the whole record. The tests on floating numbers first
 * let 45 frames pass, since a new pet shows the number of its first heal, which would mix with
 * theirs. Two of them also draw the frame into a glyph_sheet, to judge what is really drawn and
 * not just positions.
 */
#include "units/unit_pet.h"

#include "core/item_info.h"
#include "items/get_item.h"
#include "support/glyph_sheet.h"
#include "units/attacks/point_text.h"
#include "units/effects.h"
#include "units/experience.h"
#include "units/test_species.h"

#include <algorithm>

namespace dornwick {

TEST(unit_pet, rises_one_level_a_frame_with_one_sound_for_all) {
    unit_stage play;
    // 100 points pay exactly for three levels, 20 + 30 + 50, so this pet ends at level 4 with 0.
    // With 99 the third level is one point short, and 49 remain at level 3.
    const unit_pet& exact = play.pet({pup, 1, 100});
    const unit_pet& short_by_one = play.pet({pup, 1, 99});
    play.step();
    EXPECT_EQ(exact.unit_lv, 2);
    play.step(5);
    EXPECT_EQ(exact.record(), (pet_record{pup, 4, 0}));
    EXPECT_EQ(short_by_one.record(), (pet_record{pup, 3, 49}));
    EXPECT_EQ(exact.hp, 120);
    // The two pets gain five levels between them, yet the sound is heard once.
    EXPECT_EQ(play.heard(sound::lv_up), 1);
}

namespace {

// The glyphs of the numbers and the level-up pictures afloat, while they are still plain to see.
std::vector<rect> afloat_drawn(stage& play) {
    glyph_sheet sheet;
    play.game().draw(sheet);
    std::vector<rect> afloat;
    for (const auto& [ink, paint, alpha] : sheet.glyphs) {
        const bool shaded = paint.top_left != paint.bottom_left; // the labels are not
        if (shaded && alpha >= 0.5) afloat.push_back(ink);
    }
    for (const auto& [sprite, box] : sheet.pictures) {
        if (sprite == spr::lv_up_image) afloat.push_back(box);
    }
    return afloat;
}

} // namespace

TEST(unit_pet, its_level_up_and_the_numbers_born_with_it_dont_print_into_one_another) {
    unit_stage play;
    unit_pet& pet = play.pet({pup, 1});
    play.step(45); // until the number of its first heal is gone
    // Exactly what the level needs, so the rise comes with the steps below, while the damage
    // numbers are still afloat.
    pet.unit_exp = pet.lv_up();
    for (const double damage : {7, 1234, 56}) create_point_text(pet, point_form::damage, damage);
    play.step(2); // its level-up, and then the rise of its hit points
    create_point_text(pet, point_form::critical, 89);
    ASSERT_EQ(play.count<point_text>(), 5);

    const auto afloat = afloat_drawn(play);
    // At least 11 boxes have to be found, as an empty list would pass the overlap check too.
    EXPECT_GE(afloat.size(), 1 + 4 + 2 + 1 + 2 + 1); // the digits of the five numbers, and the picture
    EXPECT_FALSE(any_overlap(afloat));
}

TEST(unit_pet, numbers_that_keep_coming_in_a_heap_stay_clear_of_one_another) {
    unit_stage play;
    std::array<unit_pet*, 4> heap{};
    // The pets stand only 4 pixels apart, so numbers born at their positions would cover one
    // another.
    for (int i = 0; i < std::ssize(heap); ++i) heap.at(i) = &play.pet({pup, 10 + i}, 150 + 4 * i);
    play.step(45); // until the numbers of their first heals are gone
    // A number every other frame on each of them by turns, one in five of them critical.
    for (int born = 0; born < 30; ++born) {
        const point_form form = born % 5 == 0 ? point_form::critical : point_form::damage;
        // The values run from 7 to 255, which mixes numbers of one, two and three digits.
        create_point_text(*heap.at(born % heap.size()), form, 7 + 31 * (born % 9));
        for (int frame = 0; frame < 2; ++frame) {
            play.step();
            ASSERT_FALSE(any_overlap(afloat_drawn(play))) << "after " << born + 1 << " numbers";
        }
    }
}

TEST(unit_pet, what_is_born_afloat_alone_stays_where_it_is_born_and_none_is_spread_out_of_the_view) {
    unit_stage play;
    unit_pet& alone = play.pet({pup, 10}, 60);
    unit_pet& levelling = play.pet({pup, 10}, 160);
    unit_pet& at_the_edge = play.pet({pup, 10}, 318);
    play.step(45); // until the numbers of their first heals are gone
    create_point_text(alone, point_form::critical, 89);
    // With the first heals gone this is the only number afloat, so nothing pushes it aside.
    EXPECT_EQ(play.the<point_text>().position(), alone.position());
    levelling.unit_exp = levelling.lv_up();
    play.step();
    EXPECT_EQ(play.the<lv_up_image>().x, levelling.x);
    EXPECT_NEAR(play.the<lv_up_image>().y, levelling.y - 0.6 * levelling.origin().y, 1); // and it may have risen

    // Eight numbers born at one spot have to be spread, and this close to the right edge none may
    // go further right. The value 123 tells them from the other pets' numbers.
    for (int i = 0; i < 8; ++i) create_point_text(at_the_edge, point_form::damage, 123);
    for (const point_text& text : play.game().all<point_text>()) {
        if (text.points == 123) {
            EXPECT_LE(text.x, at_the_edge.x);
        }
    }
}

TEST(unit_pet, takes_its_share_of_experience_only_below_the_caps) {
    tables data = test_tables();
    // Raises the hound's own top level to 140, so that lv_max_number is the cap tried on it, while
    // the pup is stopped by its species' 30.
    data.table_unit.add(plain_species(hound, species_type::fire, 140));
    unit_stage play{data};
    const unit_pet& young = play.pet({pup, 29});
    const unit_pet& full_grown = play.pet({pup, 30});
    const unit_pet& at_the_limit = play.pet({hound, lv_max_number});
    share_experience(play.game(), 100);
    share_experience(play.game(), 1);
    // All three pets count in the division, so 100 gives 33 each, and the parts of the two capped
    // pets are lost. A total of 1 still gives 1.
    EXPECT_EQ(young.unit_exp, 33 + 1);
    EXPECT_EQ(full_grown.unit_exp + at_the_limit.unit_exp, 0);
}

TEST(unit_pet, survives_a_damaged_record) {
    unit_stage play;
    const unit_pet& too_low = play.pet({pup, -7, 5});
    const unit_pet& too_high = play.pet({pup, 2'000'000'000, 1e12});
    const unit_pet& unknown = play.pet({.num = species_id{42}, .unit_costume = 99, .item_equip = item_record{}});
    play.step(100);
    ASSERT_EQ(play.count<unit_pet>(), 3);
    EXPECT_EQ(too_low.unit_lv, 1);
    EXPECT_EQ(too_high.unit_lv, last_table_level);
    // The unknown species and costume are kept as they are, but the blank piece of equipment is
    // dropped.
    EXPECT_EQ(unknown.record(), (pet_record{.num = species_id{42}, .unit_costume = 99}));
}

TEST(unit_pet, wears_one_piece_dragged_onto_it_and_gives_it_back_on_the_item_page) {
    unit_stage play;
    unit_pet& pet = play.pet({pup});
    play.turn_to(page::items);
    const item_record piece{shield, 2, bonus::of(grade::magic), {{{1, 5}}}};
    play.drag(play.game().create<get_item>({page::items + 200, 60}, piece), pet);
    play.drag(play.game().create<get_item>({page::items + 200, 60}, plain_piece(sword)), pet);
    EXPECT_EQ(pet.item_equip, piece);
    // Wearing the piece raises the maximum but doesn't heal, so hp stays at 30. The sword, refused
    // because a piece is already worn, is the one get_item left; it is destroyed so that the piece
    // taken off later can be found alone.
    EXPECT_EQ(pet.hp_max(), 30 + 65);
    EXPECT_EQ(pet.hp, 30);
    EXPECT_DOUBLE_EQ(pet.pspeed, 0.25);
    ASSERT_EQ(play.count<get_item>(), 1);
    play.the<get_item>().destroy();

    play.turn_to(page::field).double_tap(pet);
    play.turn_to(page::items).double_tap(pet); // too soon after the last one
    EXPECT_EQ(pet.item_equip, piece);

    play.state().quest_check = 10;
    play.state().quest_sub_check = quest_phase::accepted;
    play.step(15).double_tap(pet);
    EXPECT_EQ(play.the<get_item>().record(), piece);
    EXPECT_EQ(pet.item_equip, std::nullopt);
    EXPECT_EQ(pet.hp_max(), 30);
    EXPECT_EQ(pet.pspeed, 0);
    EXPECT_EQ(play.state().quest_sub_check, quest_phase::done);
}

TEST(unit_pet, a_tap_describes_it_on_the_page_shown) {
    unit_stage play;
    // 12 points of a top level of 30 are 40 percent, which makes a C just as 40 of 100 does.
    const unit_pet& pet = play.pet({pup, 5, 0, bonus::from_real(12.3)});
    play.turn_to(page::eggs).tap(pet);
    EXPECT_TRUE(play.game().inspected.is(pet));
    EXPECT_EQ(play.the<item_info>().text, "[강한 pupC] Lv5/ MaxLv30/ Cost45");
    EXPECT_EQ(play.the<item_info>().item_type, page::eggs);
}

TEST(unit_pet, a_hidden_party_stays_out_of_sight_until_the_room_is_left) {
    unit_stage play;
    const unit_pet& pet = play.pet({pup});
    play.enter(room_id::hunt);
    const auto in_sight = [&](const unit_pet& each) { return each.box().overlaps(play.game().view_area()); };
    hide_party(play.game());
    EXPECT_FALSE(in_sight(pet));
    // A pet that joins after hide_party is out of sight too, so hiding must last and not just move
    // the pets then present.
    EXPECT_FALSE(in_sight(play.pet({pup})));
    play.step(3);
    EXPECT_FALSE(in_sight(pet));
    play.enter(room_id::village);
    EXPECT_TRUE(in_sight(pet));
}

} // namespace dornwick
