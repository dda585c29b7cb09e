/*
 * Taps, double-taps and drags skill books and checks what they cast and where they may go. An open
 * book with its lock on makes the leader cast, which starts the cooldown of the books of that
 * skill; a closed one with its lock off can be described, moved and opened. Opening also depends
 * on the editor, whose image_index tells whether the shop is unlocked.
 */
#include "arena.h"
#include "core/item_info.h"
#include "units/skill_books/auto_skill_icon.h"
#include "units/skill_books/item_skill_book.h"

namespace dornwick {

namespace {

void add_leader(arena& play) {
    play.pet(60);
    play.the<unit_pet>().wear_costume(1);
    play.state().costume_list = "01";
    play.state().costume_leader = 1;
}

// A book from create_skill_book is open with its lock on, ready to cast; the two changes here turn
// it into one for the shelf.
item_skill_book& shelved_book(arena& play, point at, skill_id num = skill_id::heal) {
    auto& book = create_skill_book(play.game(), num, 1, at);
    book.close();
    book.lock = false;
    return book;
}

} // namespace

TEST(skill_book, the_leader_casts_it_and_every_book_of_the_skill_cools_down_for_its_own_time) {
    arena play;
    add_leader(play);
    play.monster(250);
    auto& novice = create_skill_book(play.game(), skill_id::shining_wall, 1, {100, 60});
    auto& master = create_skill_book(play.game(), skill_id::shining_wall, 10, {130, 60});
    auto& other = create_skill_book(play.game(), skill_id::heal, 1, {160, 60});
    play.tap(novice).tap(master);
    // The first tap also sets master cooling down, so the second one casts nothing.
    EXPECT_EQ(play.count<parent_attack>(), 1);
    EXPECT_EQ(play.the<parent_attack>().type_name(), "attack93");
    EXPECT_EQ(play.the<parent_attack>().carried().att_push, 0);
    EXPECT_FALSE(other.cooling_down());

    // Both books count from the same cast: 447 frames at level 10, and 447 + 540 = 987 at level 1.
    play.step(446);
    EXPECT_TRUE(master.cooling_down());
    play.step();
    EXPECT_FALSE(master.cooling_down());
    play.step(539);
    EXPECT_TRUE(novice.cooling_down());
    play.step();
    EXPECT_FALSE(novice.cooling_down());
}

TEST(skill_book, casts_nothing_and_stays_ready_while_something_is_missing) {
    const auto hindrances = std::to_array<void (*)(arena&)>({
        [](arena& play) { play.the<item_skill_book>().close(); },
        [](arena& play) { play.the<item_skill_book>().lock = false; },
        [](arena& play) { play.the<unit_mob>().destroy(); },
        [](arena& play) { play.the<unit_pet>().wear_costume({}); },
    });
    // A new arena each time, so that one hindrance alone has to stop the cast.
    for (const auto hinder : hindrances) {
        arena play;
        add_leader(play);
        play.monster(250);
        auto& book = create_skill_book(play.game(), skill_id::fireball, 1, {100, 60});
        hinder(play);
        play.tap(book);
        EXPECT_EQ(play.count<parent_attack>(), 0);
        EXPECT_FALSE(book.cooling_down());
    }
}

TEST(skill_book, at_most_five_open_and_only_while_the_shop_is_unlocked) {
    arena play;
    auto& editor = play.game().create<skill_book_editor>();
    std::vector<item_skill_book*> books;
    books.reserve(6);
    for (int i = 0; i < 6; ++i) books.push_back(&shelved_book(play, {40.0 + 30 * i, 100}));
    editor.image_index = skill_book_editor::locked_frame;
    play.double_tap(*books[0]);
    EXPECT_FALSE(books[0]->is_open());

    editor.image_index = skill_book_editor::unlocked_frame;
    for (auto* book : books) play.double_tap(*book);
    EXPECT_TRUE(books[4]->is_open());
    EXPECT_FALSE(books[5]->is_open());
    // Closing the first frees a place for the sixth.
    play.double_tap(*books[0]).double_tap(*books[5]);
    EXPECT_TRUE(books[5]->is_open());
}

TEST(skill_book, stays_on_the_shelf_and_parts_from_one_on_the_same_point) {
    arena play;
    play.game().create<skill_book_editor>();
    auto& one = shelved_book(play, {100, 100});
    auto& other = shelved_book(play, {100, 100});
    play.step(30);
    EXPECT_FALSE(one.touches(other));
    // The drag aims past the corner of the shelf, and the book is held back with its right edge at
    // 320 and its top at 47.
    play.drag(one, point{319, 0});
    EXPECT_EQ(one.box().right, 320);
    EXPECT_EQ(one.box().top, 47);
}

TEST(skill_book, a_closed_one_describes_itself_for_three_seconds) {
    arena play;
    play.game().create<skill_book_editor>();
    const auto& line = play.game().create<item_info>();
    play.tap(shelved_book(play, {50, 100}, skill_id::fireball)).step(60);
    // The second tap replaces the text and starts the three seconds again; counted from the first
    // tap, 60 + 88 frames would already be past the 90.
    play.tap(shelved_book(play, {100, 100})).step(88);
    const auto& texts = play.game().texts;
    EXPECT_EQ(line.text, "[" + texts.skill("a1000094") + " Lv1] " + texts.skill("b1000094") + " 9.35s");
    play.step();
    EXPECT_EQ(line.text, "");
}

TEST(auto_skill_icon, casts_each_book_when_it_is_ready_while_time_is_left) {
    arena play;
    add_leader(play);
    play.monster(250);
    auto& book = create_skill_book(play.game(), skill_id::heal, 10, {100, 60});
    auto& icon = play.game().create<auto_skill_icon>({88, 29});
    play.tap(icon);
    // Before any time is set, the tap is heard but casts nothing.
    EXPECT_EQ(play.heard(sound::click), 1);
    EXPECT_FALSE(book.cooling_down());

    play.state().auto_skill_time = 100;
    play.tap(icon).step(103);
    EXPECT_EQ(play.count<parent_attack>(), 0);
    play.step();
    EXPECT_EQ(play.count<parent_attack>(), 1);

    play.state().auto_skill_time = 0;
    // The cooldown runs out within these frames, and a book that isn't cooling down again shows
    // that no second cast followed.
    play.step(105);
    EXPECT_FALSE(icon.auto_skill());
    EXPECT_FALSE(book.cooling_down());
}

} // namespace dornwick
