/*
 * Plays the drags and double taps that move pets between the party and the storage. Dragging the
 * friend_item onto a pet turns it into a storage_pet, and a double tap on that token turns it
 * back. Dragging the soul_steal icon onto a token trades its experience for soul points, but only
 * once it is switched on. The tests count both kinds of object, since a pet has to be in just one
 * form at a time.
 */
#include "items/get_item.h"
#include "units/storage/friend_item.h"
#include "units/storage/soul_steal.h"
#include "units/storage/storage_pet.h"
#include "units/test_species.h"

namespace dornwick {

namespace {

class storage_stage : public unit_stage {
public:
    storage_stage() { turn_to(page::pets); }

    // The offset is counted from the view's corner, so a token lands on the visible part of
    // whichever page or screen the view is on.
    storage_pet& token(const pet_record& record, point in_view = {100, 60}) {
        return game().create<storage_pet>(game().view + in_view, record);
    }
};

} // namespace

TEST(storage, a_stored_pet_leaves_its_equipment_and_comes_back_as_it_was) {
    storage_stage play;
    const pet_record bare{pup, 7, 12, bonus::favouring(stat::def, 9)};
    unit_pet& pet = play.pet(bare);
    pet.equip(plain_piece(sword));
    // Press, move and release are played apart, because the exchange has to be complete while the
    // finger is still down.
    play.finger().press(play.on_screen(play.the<friend_item>()));
    play.finger().move(play.on_screen(pet));
    ASSERT_EQ(play.count<unit_pet>(), 0) << "a save in this frame would hold it twice";
    EXPECT_EQ(play.the<storage_pet>().record(), bare);
    EXPECT_EQ(play.the<get_item>().record(), plain_piece(sword));
    play.finger().release();
    EXPECT_LE(play.the<storage_pet>().box().bottom, 85);

    play.state().quest_check = 8;
    play.state().quest_sub_check = quest_phase::accepted;
    play.double_tap(play.the<storage_pet>());
    EXPECT_EQ(play.count<storage_pet>(), 0);
    EXPECT_EQ(play.the<unit_pet>().record(), bare);
    EXPECT_EQ(play.state().quest_sub_check, quest_phase::done);
}

TEST(storage, takes_no_costumed_pet_and_none_beyond_its_capacity) {
    storage_stage play;
    play.state().friend_box_max_number = 2;
    const unit_pet& dressed = play.pet({.num = pup, .unit_costume = 1});
    // All four pets stand at the same x, so one drag can meet them all. Two hounds fill the
    // storage; the dressed pet and the third hound stay.
    for (int pets = 0; pets < 3; ++pets) play.pet({hound});
    play.drag(play.the<friend_item>(), dressed);
    EXPECT_EQ(play.count<storage_pet>(), 2);
    EXPECT_EQ(play.count<unit_pet>(), 2);
    EXPECT_EQ(play.the<unit_pet>().num, pup);
}

TEST(storage, no_pet_is_taken_out_on_the_lower_screen) {
    storage_stage play;
    play.game().view.y = screen_size.y;
    play.double_tap(play.token({pup}));
    EXPECT_EQ(play.count<storage_pet>(), 1);
    EXPECT_EQ(play.count<unit_pet>(), 0);
}

TEST(storage, tokens_on_the_same_point_part_even_in_a_corner) {
    for (const point place : {point{100, 60}, point{0, 0}, point{300, 170}}) {
        storage_stage play;
        const storage_pet& one = play.token({pup}, place);
        const storage_pet& other = play.token({pup}, place);
        play.step(30);
        EXPECT_FALSE(one.touches(other)) << place.x;
    }
}

TEST(storage, a_token_pushed_under_the_status_bar_can_still_be_reached) {
    storage_stage play;
    const storage_pet& token = play.token({pup}, {262, 0});
    play.step().double_tap(play.on_screen(token) + point{0, 2});
    EXPECT_EQ(play.asking(), std::nullopt);
    EXPECT_EQ(play.count<unit_pet>(), 1);
}

TEST(storage, soul_steal_pays_for_all_gathered_experience_while_it_is_on) {
    storage_stage play;
    const storage_pet& token = play.token({pup, 3, 10});
    const storage_pet& novice = play.token({pup, 1, 15}, {200, 60});
    auto& icon = play.the<soul_steal>();
    play.drag(icon, token).step(30);
    EXPECT_EQ(token.record().unit_lv, 3);

    play.double_tap(icon);
    ASSERT_EQ(play.asking(), message::soul_steal);
    play.ok().step();
    play.drag(icon, token).drag(icon, token).drag(icon, novice);
    // Level 3 with 10 points has gathered 20 + 30 + 10 = 60, paid at 0.00001 each. The second drag
    // finds the token at level 1 with nothing left, and the novice's 15 points at level 1 are
    // neither paid for nor taken.
    EXPECT_DOUBLE_EQ(play.state().soul_point, 0.0006);
    EXPECT_EQ(token.record(), pet_record{pup});
    EXPECT_EQ(novice.record().unit_exp, 15);

    // Turning the page switches the icon off and puts it back in its place.
    play.turn_to(page::eggs);
    EXPECT_FALSE(icon.switched_on);
    EXPECT_EQ(icon.position(), (point{1263, 96}));
}

} // namespace dornwick
