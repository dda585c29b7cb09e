/*
 * Drops goods into a village and follows them until they are credited or vanish, then tests the
 * draws behind the loot. Drops are made directly, by an actor as its room ends, or by a monster's
 * egg calls. They are paid out by credit_drops, by time running out or by leaving the page, and
 * the counts show that no path pays twice or loses anything.
 */
#include "items/drop_item.h"

#include "core/controller.h"
#include "items/item_stage.h"
#include "items/loot.h"

namespace dornwick {

TEST(drop_item, is_credited_once_whoever_asks_first) {
    item_stage play;
    play.state().boss_replay_number = play.state().boss_replay_number_max;
    for (const grant goods : {grant{item::gold, 250}, {item::meat, 5}, {sword, 5}, {item_id{5000009}, 1}}) {
        create_pos_item(play.game(), goods, {400, 100});
    }
    credit_drops(play.game());
    EXPECT_EQ(play.state().gold, 250);
    play.step(2);
    credit_drops(play.game());
    EXPECT_EQ(play.state().gold, 250);
    // Five over the maximum: what a drop brings is not capped there.
    EXPECT_EQ(play.state().boss_replay_number, play.state().boss_replay_number_max + 5);
    EXPECT_EQ(play.count<get_item>(), 1);
    // Five swords were dropped, but equipment comes as a single piece.
    EXPECT_EQ(play.held(sword), 1);
}

TEST(drop_item, made_as_the_room_ends_is_not_lost) {
    struct last_gift final : actor {
        void on_room_end() override { create_item(*this, {item::leather, 4}); }
    };
    item_stage play;
    play.game().create<last_gift>();
    play.enter(room_id::waiting_shop);
    EXPECT_EQ(play.held(item::leather), 4);
    EXPECT_EQ(play.count<drop_item>(), 0);
}

TEST(drop_item, rises_lands_and_is_gone_63_frames_later_or_with_its_page) {
    item_stage play;
    const handle<drop_item> drop = create_pos_item(play.game(), {item::gold, 1}, {400, 130});
    // Smaller y is higher: from 130 it has risen by more than 25 in 11 frames.
    EXPECT_LT(play.step(11).the<drop_item>().y, 105);
    play.step_until([&] { return drop->gravity == 0; });
    EXPECT_NEAR(drop->y, 133 - drop->origin().y, 3);
    EXPECT_EQ(play.step(62).count<drop_item>(), 1);
    EXPECT_EQ(play.step().count<drop_item>(), 0);

    create_pos_item(play.game(), {item::gold, 1}, {400, 130});
    EXPECT_EQ(play.turn_to(page::eggs).count<drop_item>(), 0);
    // One gold from the drop that ran its time and one from the drop cut short by the page turn.
    EXPECT_EQ(play.state().gold, 2);
}

TEST(loot, random_many_var_gives_nothing_beyond_its_rows) {
    // The shares add up to inclusive bounds: a draw up to 20 gives 5, one up to 50 gives 4, and
    // anything above gives 0.
    constexpr auto rows = std::to_array<share<int>>({{5, 20}, {4, 30}});
    EXPECT_EQ(random_many_var(rows, 20), 5);
    EXPECT_EQ(random_many_var(rows, 20.01), 4);
    EXPECT_EQ(random_many_var(rows, 50), 4);
    EXPECT_EQ(random_many_var(rows, 50.01), 0);
}

TEST(loot, a_drop_rate_that_makes_all_certain_gives_only_the_eggs_that_exist) {
    item_stage play;
    play.game().system().total_drop_rate = 1e6;
    auto& monster = play.game().create<actor>();
    for (const species_id num : {species::of(element::snow, 10), species::of(element::sky, 6), species::boss_pet(1)}) {
        get_item_egg(monster, num);
        get_item_egg_piece(monster, num);
    }
    std::vector<int> dropped;
    for (const auto& drop : play.game().all<drop_item>()) dropped.push_back(static_cast<int>(drop.num));
    // Six calls leave three drops, as an egg or piece that does not exist is skipped even when its
    // chance is certain.
    EXPECT_EQ(dropped, (std::vector{2000060, 4000026, 4000027}));
}

} // namespace dornwick
