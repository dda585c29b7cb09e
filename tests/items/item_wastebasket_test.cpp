/*
 * Tests the bin that sells what is dropped on it, or what it is dragged onto, once selling has
 * been switched on and confirmed. A sale removes the item and pays gold, and equipment and pets
 * also yield materials. The other tests cover what must not be sold: goods that have just arrived,
 * goods on another page, and anything while the bin is switched off.
 */
#include "items/item_wastebasket.h"

#include "items/item_stage.h"
#include "units/skill_books/item_skill_book.h"
#include "units/storage/storage_pet.h"

namespace dornwick {

namespace {

constexpr item_id keepsake = item::equipment(64);

// Sets three prices on a copy of the shipped tables, so that the sums below don't shift with the
// game's balance. The copy is static and made once, so it outlives the stages that use it.
const tables& priced_tables() {
    static const tables data = [] {
        tables priced = shipped_tables();
        for (const auto& [id, price] : {grant{item::leather, 5}, {item::dark_shard, 0}, {keepsake, 100}}) {
            item_row row = priced.table_item[id];
            row.sell = price;
            priced.table_item.add(row);
        }
        return priced;
    }();
    return data;
}

// The double tap just raises a question; selling starts once it is answered with ok.
item_wastebasket& switch_selling_on(stage& play) {
    play.double_tap(play.the<item_wastebasket>());
    EXPECT_EQ(play.asking(), message::sell_mode);
    return play.ok().the<item_wastebasket>();
}

} // namespace

TEST(sell_bin, pays_for_whole_stacks_and_salvages_equipment) {
    item_stage play{1, priced_tables()};
    play.state().quest_check = 11;
    play.state().quest_sub_check = quest_phase::accepted;
    auto& bin = switch_selling_on(play);
    EXPECT_EQ(play.drag(play.give(item::leather, 12), bin).state().gold, 60);
    EXPECT_EQ(play.state().quest_sub_check, quest_phase::done);
    // A price of 0 still pays 1, but for the whole stack rather than for each of the 12: 60 + 1.
    EXPECT_EQ(play.drag(play.give(item::dark_shard, 12), bin).state().gold, 61);
    EXPECT_EQ(play.count<get_item>(), 0);

    play.drag(play.give({.num = keepsake, .ab_bonus = bonus::of(grade::legend)}), bin);
    EXPECT_EQ(play.state().gold, 161);
    EXPECT_EQ(play.held(item::soul_point), 30);
    EXPECT_EQ(play.held(item::material(20)), 20);
    EXPECT_EQ(play.held(item::strengthen_stone), 32);
}

TEST(sell_bin, dragged_it_spares_what_has_just_arrived) {
    item_stage play;
    auto& bin = switch_selling_on(play);
    const point place = play.on_screen(play.give(item::leather));
    play.finger().press(play.on_screen(bin));
    play.finger().move(place);
    // Held over the leather, the bin waits before it sells: after 140 frames the item is still
    // there, and 10 more see it gone.
    play.step(140);
    EXPECT_EQ(play.held(item::leather), 1);
    play.step(10);
    EXPECT_EQ(play.held(item::leather), 0);
}

TEST(sell_bin, switched_off_by_a_change_of_page_it_only_gives_way) {
    item_stage play;
    auto& bin = switch_selling_on(play);
    play.turn_to(page::eggs);
    EXPECT_EQ(bin.position(), (point{943, 120}));
    // Let go slightly left of the bin's middle, so that the bin, no longer selling, moves off to
    // the right.
    play.drag(play.give(item::special_egg), play.on_screen(bin) - point{4, 0});
    EXPECT_EQ(play.held(item::special_egg), 1);
    EXPECT_GT(bin.x, 943);
}

TEST(sell_bin, pays_memories_for_a_stored_pet_of_the_top_class) {
    item_stage play;
    play.turn_to(page::pets).state().quest_check = 11;
    play.state().quest_sub_check = quest_phase::accepted;
    auto& token = play.game().create<storage_pet>({1000, 60}, pet_record{species::of(element::sky, 10)});
    play.drag(token, switch_selling_on(play));
    EXPECT_EQ(play.count<storage_pet>(), 0);
    EXPECT_EQ(play.state().gold, 10);
    EXPECT_EQ(play.held(item::memory_point), 8);
    // Selling leather finished this quest, but selling a pet leaves it as it was.
    EXPECT_EQ(play.state().quest_sub_check, quest_phase::accepted);
}

TEST(sell_bin, sells_only_what_the_player_sees) {
    item_stage play;
    // The book at 310 and the egg at 650 lie just outside the item page, which spans 320 to 640,
    // near enough for a bin at its edge to touch them.
    auto& book = create_skill_book(play.game(), skill_id::heal, 1, {310, 100});
    book.lock = false;
    const point egg_place = play.on_screen(play.game().create<get_item>({650, 60}, item_record{item::special_egg}));
    auto& hide = play.game().create<get_item>({328, 60}, item_record{item::leather});
    // Waits first, so that the goods are spared for being out of view and not for being new.
    auto& bin = switch_selling_on(play.step(150));
    play.drag(bin, play.on_screen(book));
    bin.move_to({623, 73});
    play.drag(bin, egg_place);
    EXPECT_EQ(play.count<item_skill_book>(), 1);
    EXPECT_EQ(play.count<get_item>(), 2);

    play.enter(room_id::waiting_shop);
    play.game().create<skill_book_editor>();
    auto& shop_bin = play.game().create<item_wastebasket>({300, 32});
    shop_bin.selling = true;
    // The same the other way round: seen from the shop, the leather at 328 lies beyond the right
    // edge.
    play.drag(shop_bin, {319, hide.y});
    EXPECT_EQ(play.held(item::leather), 1);

    book.lock = true;
    shop_bin.put_away(book.position());
    // A locked book does not push the bin aside, even with both on one spot.
    EXPECT_EQ(play.step().the<item_wastebasket>().position(), book.position());

    book.lock = false;
    shop_bin.put_away({200, 100});
    shop_bin.selling = true;
    play.drag(book, shop_bin);
    EXPECT_EQ(play.count<item_skill_book>(), 0);
    EXPECT_EQ(play.state().gold, 5000);
}

} // namespace dornwick
