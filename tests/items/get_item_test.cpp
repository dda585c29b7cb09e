/*
 * Tests items from their creation to their place on the page: how stacks merge, how grades are
 * rolled and described, and how touches, pets and the two halves of a page treat them. Positions
 * are in the game's space, where the item page starts at x 320 and its lower half at y 180, while
 * the finger moves in screen coordinates. An item therefore reacts differently depending on which
 * page and half are in view.
 */
#include "items/get_item.h"

#include "core/item_info.h"
#include "items/description.h"
#include "items/grades.h"
#include "items/item_stage.h"
#include "units/storage/storage_pet.h"
#include "units/unit_pet.h"

namespace dornwick {

TEST(get_item, a_new_stack_joins_the_old_one_where_it_lies) {
    item_stage play;
    play.game().create<get_item>({400, 250}, item_record{item::leather}, 12);
    play.give(item::leather, 3);
    ASSERT_EQ(play.count<get_item>(), 1);
    EXPECT_EQ(play.held(item::leather), 15);
    EXPECT_EQ(play.step().the<get_item>().position(), (point{400, 250}));

    play.give(sword, 5);
    play.give(sword);
    // The leather and two swords: equipment does not stack, and the count of 5 made one piece.
    EXPECT_EQ(play.count<get_item>(), 3);
    EXPECT_EQ(play.held(sword), 2);
}

TEST(get_item, only_equipment_without_a_bonus_rolls_a_grade) {
    item_stage play;
    EXPECT_NE(play.give(sword).ab_bonus.grade(), grade::none);
    EXPECT_EQ(play.give(sword_of(grade::rare, 0, 3)).ab_bonus.real(), 2.3);
    EXPECT_EQ(play.give(item::equipment(67)).ab_bonus, bonus::of(grade::legend));

    int below = static_cast<int>(grade::normal);
    for (const double bound : {50.0, 80.0, 93.9, 98.9, 99.9}) {
        EXPECT_EQ(static_cast<int>(grade_for(bound)), below);
        // The bounds belong to the lower grade: 50 is still normal and 50.01 is the next one up.
        // Stepping below along with the bounds relies on the grades being numbered without gaps.
        EXPECT_EQ(static_cast<int>(grade_for(bound + 0.01)), ++below);
    }
}

TEST(get_item, describes_its_grade_levels_and_options) {
    item_row row;
    row.name = "검";
    row.comment = "날카롭다";
    item_record piece = sword_of(grade::epic, 7, 3);
    // The three option slots are joined by blanks even when empty, which leaves two blanks after
    // the #. With the middle slot empty, the same two blanks part HP from CRI further down.
    EXPECT_EQ(description_of(piece, row), "[에픽 검+7 Lv3] 날카롭다#  ");
    piece.add_ability = {{{1, 250}, {}, {10, 12}}};
    EXPECT_EQ(description_of(piece, row), "[에픽 검+7 Lv3] 날카롭다#HP+250  CRI+12%");
    EXPECT_EQ(description_of({item::leather}, row), "[검] 날카롭다");
}

TEST(get_item, takes_taps_and_drags_only_on_its_own_page) {
    item_stage play;
    auto& coin = play.give(item::event_coin, 2);
    play.tap(coin);
    EXPECT_TRUE(play.game().inspected.is(coin));
    EXPECT_EQ(play.the<item_info>().item_type, page::items);
    EXPECT_NE(play.the<item_info>().text, "");

    // Cleared so that the check further down can tell whether the touches in the shop picked the
    // coin again.
    play.game().inspected = {};
    play.enter(room_id::waiting_shop);
    // Just left of the item page's edge at 320, so the touches at 315 would reach the coin if its
    // page did not matter.
    coin.move_to({318, 60});
    play.double_tap(point{315, 60}).drag(point{315, 60}, {100, 100});
    EXPECT_FALSE(play.game().inspected);
    EXPECT_EQ(coin.item_num, 2);
    EXPECT_EQ(coin.position(), (point{318, 60}));
}

TEST(get_item, is_not_put_on_by_a_pet_while_the_other_half_is_on_view) {
    item_stage play;
    auto& pet = create_unit_pet(play.game(), species::first_pet, {400, floor_y});
    // Laid right on the pet, so that only the half on view keeps the two apart.
    play.switch_half().game().create<get_item>(pet.position(), item_record{sword});
    play.tap({200, 100});
    EXPECT_FALSE(pet.item_equip);
}

TEST(item_boxes, hold_what_is_let_go_in_the_half_on_view) {
    item_stage play;
    auto& hide = play.give(item::leather);
    play.finger().press(play.on_screen(hide));
    play.finger().move({290, 120});
    // The finger's 290 plus the view's 320. While held, the item may leave its box; letting go
    // brings it back to the edge at 600, 85.
    EXPECT_EQ(hide.position(), (point{610, 120}));
    play.finger().release();
    EXPECT_EQ(hide.position(), (point{600, 85} - hide.origin()));

    play.switch_half();
    // Outside the upper box, but with the lower half on view nothing pulls it back.
    hide.y = 120;
    EXPECT_EQ(play.step().the<get_item>().y, 120);
}

TEST(item_boxes, new_eggs_on_one_spot_part) {
    item_stage play;
    auto& one = play.game().create<get_item>({400, 130}, item_record{item::egg(element::fire, 1)});
    auto& other = play.game().create<get_item>({500, 120}, item_record{item::egg(element::fire, 2)});
    ASSERT_EQ(one.position(), (point{647 + one.origin().x, 81 - one.origin().y}));
    // Both were sent to one spot from different places; without that, finding them apart later
    // would prove nothing.
    ASSERT_EQ(one.position(), other.position());
    play.step(60);
    EXPECT_FALSE(one.touches(other));
}

TEST(item_room_change, sends_items_across_and_takes_the_view_after_them) {
    item_stage play;
    auto& hide = play.give(item::leather);
    play.drag(hide, play.the<item_room_change>());
    EXPECT_TRUE((rect{320, 233, 600, 310}.contains(hide.position())));

    play.switch_half();
    EXPECT_EQ(play.game().view, (point{page::items, 180}));
    EXPECT_EQ(play.the<icon_cover>().y, 180);
    play.drag(hide, play.the<item_room_change>());
    EXPECT_TRUE((rect{320, 53, 600, 85}.contains(hide.position())));
    EXPECT_EQ(play.switch_half().game().view.y, 0);
}

TEST(item_room_change, does_the_same_for_stored_pets) {
    item_stage play;
    auto& token = play.turn_to(page::pets).game().create<storage_pet>({1000, 60}, pet_record{species::first_pet});
    play.drag(token, play.the<item_room_change>());
    // The boxes for pets are those for items moved 640 to the right, one for each half.
    EXPECT_TRUE((rect{960, 233, 1240, 310}.contains(token.position())));
    play.switch_half().drag(token, play.the<item_room_change>());
    EXPECT_TRUE((rect{960, 53, 1240, 85}.contains(token.position())));
}

} // namespace dornwick
