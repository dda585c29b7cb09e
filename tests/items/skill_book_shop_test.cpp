/*
 * Covers the life of a skill book in the shop: drawing it for points or cash, its closed and
 * unlocked start, locking, and selling it by dragging it to the bin. The last test checks the pure
 * functions that turn a draw into a level and a choice of skills.
 */
#include "items/shop/skill_book_shop.h"

#include "items/item_wastebasket.h"
#include "support/shopping.h"

namespace dornwick {

TEST(skill_book_shop, a_draw_needs_its_whole_price_and_room_for_the_book) {
    struct attempt {
        std::string_view draw;
        whole points, cash;
        int books;
        bool sold;
    };
    // The normal draw costs 10 points, the special one 1 point and 10 cash. Each refused row
    // misses one condition only: a point or cash short, or ten books already there, which is the
    // limit.
    for (const auto& [draw, points, cash, books, sold] : {attempt{"shop_skill_book", 10, 0, 9, true},
                                                          {"shop_skill_book", 9, 0, 0, false},
                                                          {"shop_skill_book", 10, 0, 10, false},
                                                          {"shop_skill_book2", 1, 10, 0, true},
                                                          {"shop_skill_book2", 1, 9, 0, false},
                                                          {"shop_skill_book2", 0, 10, 0, false}}) {
        shop_stage play;
        play.state().skill_point = points;
        play.state().cash = cash;
        for (int made = 0; made < books; ++made) create_skill_book(play.game(), skill_id::heal, 1, {20.0 * made, 100});
        play.visit(zone::skill_books).tap(play.named(draw)).ok();
        // The flag adds as 0 or 1, so a sale means one book more.
        EXPECT_EQ(play.count<item_skill_book>(), books + sold);
        EXPECT_EQ(play.state().skill_point, sold ? 0 : points);
        EXPECT_EQ(play.state().cash, sold ? 0 : cash);
    }
}

TEST(skill_book_shop, a_new_book_is_closed_and_unlocked_until_the_button_locks_it) {
    shop_stage play;
    play.state().skill_point = 10;
    // Starts in selling mode to show that a purchase switches it off.
    play.visit(zone::skill_books).the<item_wastebasket>().selling = true;
    play.tap(play.named("shop_skill_book")).ok();
    auto& book = play.the<item_skill_book>();
    EXPECT_FALSE(play.the<item_wastebasket>().selling);
    EXPECT_FALSE(book.is_open() || book.lock);

    book.open();
    // Entering the zone again closes a book left open.
    play.visit(zone::skill_books);
    EXPECT_FALSE(book.is_open());
    play.tap(play.the<skill_book_lock>());
    // The first tap on the button leaves the lock alone and the second sets it. That is why the
    // single tap in the next test does not keep the book from being sold.
    EXPECT_FALSE(book.lock);
    play.tap(play.the<skill_book_lock>());
    EXPECT_TRUE(book.lock);
}

TEST(skill_book_shop, a_book_dragged_up_to_the_bin_is_sold) {
    shop_stage play;
    auto& book = create_skill_book(play.game(), skill_id::heal, 1, {100, 100});
    play.visit(zone::skill_books).tap(play.the<skill_book_lock>());
    auto& bin = play.the<item_wastebasket>();
    // The double tap only asks; selling mode starts with the OK, and the drag must come after it.
    EXPECT_EQ(play.double_tap(bin).asking(), message::sell_mode);
    play.ok().drag(book, bin);
    EXPECT_EQ(play.count<item_skill_book>(), 0);
    EXPECT_EQ(play.state().gold, 5000);
}

TEST(skill_book_shop, levels_and_rare_books_change_just_above_their_bounds) {
    int level = 1;
    for (const double bound : {40.0, 70.0, 86.56, 95.56, 98.56, 99.56, 99.86, 99.96, 99.99}) {
        // Draw 40 gives level 1 and 40.001 level 2; the ninth bound, 99.99, leads to level 10.
        EXPECT_EQ(book_level_for(book_draw::normal, bound), level);
        EXPECT_EQ(book_level_for(book_draw::normal, bound + 0.001), ++level);
    }
    // In these cases the special draw is three levels above the normal one, 4 for 1 and 9 for 6,
    // and ends at 10.
    EXPECT_EQ(book_level_for(book_draw::special, 40), 4);
    EXPECT_EQ(book_level_for(book_draw::special, 99.56), 9);
    EXPECT_EQ(book_level_for(book_draw::special, 99.999), 10);
    EXPECT_EQ(book_choices_for(book_draw::normal, 99.999).back(), skill_id::fireball);
    EXPECT_EQ(book_choices_for(book_draw::special, 90).back(), skill_id::fireball);
    EXPECT_EQ(book_choices_for(book_draw::special, 90.01).front(), skill_id::health_light);
}

} // namespace dornwick
