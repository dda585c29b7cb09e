/*
 * Buys something, quits in the frame of the confirmation, loads the save and checks that payment
 * and goods are both there. The first test chains four purchases through one save, so each starts
 * from what the previous one left on disk.
 */
#include "items/get_item.h"
#include "persistence/saved_game.h"
#include "support/shopping.h"
#include "units/skill_books/item_skill_book.h"

namespace dornwick {

namespace {

// Quits in the very frame of the OK, and continues from what is on disk.
void confirm_and_quit(shop_stage& play) {
    play.finger().press(play.on_screen(play.named("text_box_ok_background")));
    reload(play).enter(room_id::village);
}

} // namespace

TEST(purchases, price_and_goods_reach_the_disk_together) {
    shop_stage play;
    play.state().cash = 14;
    play.state().gold = 100'000;
    play.state().skill_point = 1;

    play.visit(zone::shop).tap(play.named("shop_key_package1"));
    confirm_and_quit(play);
    // Of 14 cash the package takes 4. The remaining 10 pay for the skill book at the end, together
    // with the one skill point.
    EXPECT_EQ(play.state().cash, 10);
    EXPECT_EQ(play.state().item_key_normal, 2);

    play.visit(zone::shop).tap(play.named("shop_box"));
    confirm_and_quit(play);
    // The box is opened with one of the two keys just bought.
    EXPECT_EQ(play.state().item_key_normal, 1);
    EXPECT_EQ(play.count<get_item>(), 1);

    play.visit(zone::shop).tap(play.named("shop_leather"));
    confirm_and_quit(play);
    EXPECT_EQ(play.state().gold, 0);
    EXPECT_EQ(play.count<get_item>(), 2);

    play.visit(zone::skill_books).tap(play.named("shop_skill_book2"));
    confirm_and_quit(play);
    EXPECT_EQ(play.state().cash, 0);
    EXPECT_EQ(play.count<item_skill_book>(), 1);
}

TEST(purchases, a_refused_one_does_not_save_the_price_of_a_costume_without_it) {
    shop_stage play;
    play.state().cash = 20;
    // Puts 20 cash and no costume on disk first. If the refused purchase then saved the state
    // alone, the reload would show the cash gone and no costume owned.
    play.game().save_system();
    play.visit(zone::costumes).tap_card(6).ok();
    play.visit(zone::shop).tap(play.named("shop_leather"));
    confirm_and_quit(play);
    EXPECT_EQ(play.state().cash, 0);
    EXPECT_EQ(play.state().owned_costumes(), 1);
}

} // namespace dornwick
