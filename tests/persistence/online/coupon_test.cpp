/*
 * Plays the shop keeper's coupon prompt against scripted server answers. A coupon slot consists of
 * three files: the ids it is for, the text to type and the goods. The stage opens the keeper,
 * answers the slots that a test supplies, types a text and returns the reply, so a test can repeat
 * this within one game. Redeemed texts gather in coupon_reuse_lock_list, which the tests inspect
 * or fill directly.
 */
#include "online_stage.h"
#include "persistence/online/npc2.h"

namespace dornwick {

namespace {

const std::string everybody = "100000000000";
const std::string wrong = "쿠폰 번호가 잘못되었습니다.";
const std::string redeemed = "쿠폰 번호가 사용되었습니다!!";
const std::string used = "이미 사용된 쿠폰 번호입니다.";

class coupon_stage : public online_stage {
public:
    coupon_stage() { visit(zone::shop); }

    // What the keeper says to a text while the server offers these in its first slots.
    std::string type(const std::string& typed, const std::vector<coupon_slot>& slots, int status = 200) {
        open<npc2>();
        for (std::size_t number = 0; number < slots.size(); ++number) {
            const auto file = std::to_string(number) + ".txt";
            server.answer("coupon/code_id" + file, slots[number].code_ids, status);
            server.answer("coupon/coupon" + file, slots[number].coupon, status);
            server.answer("coupon/item" + file, slots[number].item, status);
        }
        // Three files for each of eleven slots make 33 requests. Six supplied slots must leave 33
        // - 18 = 15 unanswered, which are dropped here before the text is typed.
        EXPECT_EQ(take_requests("coupon/").size(), 33 - 3 * slots.size());
        finger().answer(typed);
        auto said = asking() ? game().asked.ims2 : "";
        close_popups();
        return said;
    }
};

} // namespace

TEST(coupon, is_granted_once_by_the_first_slot_that_can_and_saved_with_its_goods) {
    coupon_stage play;
    // GOLD passes over a slot for another id and one with an unreadable amount, then takes the 50
    // of the third, whose list names own_id. The fourth would fit too, but its 2 are not added,
    // hence 50 at the end.
    const std::vector<coupon_slot> slots{
        {"999999999999", "GOLD", "i5000002.1"},     {everybody, "GOLD", "i5000002.oops"},
        {"1, 123456789012", "GOLD", "i5000002.50"}, {everybody, "GOLD", "i5000002.2"},
        {everybody, "SWORDS", "i1000042.3"},        {everybody, "PETS", "p1000006.2"},
    };
    for (const auto* typed : {"GOLD", "PETS", "SWORDS"}) EXPECT_EQ(play.type(typed, slots), redeemed);
    // The reload drops whatever was not saved while redeeming.
    reload(play).enter(room_id::village);
    EXPECT_EQ(play.count<get_item>(), 3);
    EXPECT_EQ(play.count<unit_pet>(), 2);

    play.visit(zone::shop);
    EXPECT_EQ(play.type("GOLD", slots), used);
    EXPECT_EQ(play.type("gold", slots), wrong);
    EXPECT_EQ(play.state().gold, 50);
}

TEST(coupon, matches_neither_a_cancelled_prompt_nor_an_error_page_nor_what_was_withdrawn) {
    coupon_stage play;
    const std::vector<coupon_slot> slots{{everybody, "", "i5000002.1"}, {everybody, "GOLD", "i5000002.1"}};
    EXPECT_EQ(play.type("", slots), "");
    // The bodies would match; the 404 alone makes them count for nothing.
    EXPECT_EQ(play.type("GOLD", slots, 404), wrong);
    EXPECT_EQ(play.state().gold, 0);
    EXPECT_TRUE(play.state().coupon_reuse_lock_list.empty());
    EXPECT_FALSE(slots[0].goods_for("", own_id, shipped_tables()));
}

TEST(coupon, can_be_used_again_after_forty_others) {
    coupon_stage play;
    play.state().coupon_reuse_lock_list.assign(40, "other");
    // The front is the oldest entry: redeeming NEW pushes it out of the full list, and OLD works
    // again.
    play.state().coupon_reuse_lock_list.front() = "OLD";
    const std::vector<coupon_slot> slots{{everybody, "OLD", "i5000002.1"}, {everybody, "NEW", "i5000002.1"}};
    EXPECT_EQ(play.type("OLD", slots), used);
    EXPECT_EQ(play.type("NEW", slots), redeemed);
    EXPECT_EQ(play.type("OLD", slots), redeemed);
}

TEST(coupon, offers_only_what_can_be_handed_over) {
    for (const auto* sound : {"p1000006.100", "i1000042.100", "i4000014.5000"}) {
        EXPECT_TRUE(read_coupon_goods(sound, shipped_tables())) << sound;
    }
    // 4299967298 is 2^32 + 5000002, so an id cut to 32 bits would pass as a known item. The last
    // amount has twenty digits and overflows 64 bits.
    for (const auto* unsound :
         {"", "p", "x5000002.1", "i5000002", "i5000002.", "i5000002.0", "i5000002.-1", "i5000002.1.5", "i4999999.1",
          "p5000002.1", "p1000006.101", "i1000042.101", "i4299967298.1", "i5000002.99999999999999999999"}) {
        EXPECT_FALSE(read_coupon_goods(unsound, shipped_tables())) << unsound;
    }
}

} // namespace dornwick
