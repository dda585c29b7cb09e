/*
 * Checks the cells of the status bar that sell room and show counts, and the cost cap that follows
 * progress. Which box a tap on the capacity cell enlarges depends on the page in view, so the
 * tests move the view before tapping. A sale is first asked about and then settled by ok.
 */
#include "activities/village/status_bar.h"

#include "items/get_item.h"
#include "support/stage.h"

namespace dornwick {

namespace {
constexpr point capacity_cell{300, 29};
constexpr point party_cell{263, 29};
} // namespace

TEST(status_bar, sells_one_more_place_in_the_box_on_view_up_to_its_limit) {
    struct sale {
        double page;
        // Points at the field to enlarge, so one loop body can read and raise a different box for
        // each row.
        int game_state::*capacity;
        int size;
        whole price;
        int limit;
    };
    for (const auto& [page, capacity, size, price, limit] :
         {sale{page::items, &game_state::item_box_max_number, 59, 68460, 60},
          {page::eggs, &game_state::egg_box_max_number, 10, 500, 30},
          {page::pets, &game_state::friend_box_max_number, 29, 24389, 30}}) {
        village_stage play;
        auto& state = play.state();
        play.game().view.x = page;
        state.*capacity = size;
        // One gold short, the question still names the price, but agreeing to it changes nothing.
        state.gold = price - 1;
        play.tap(capacity_cell).ok();
        EXPECT_TRUE(play.game().asked.ims2.ends_with(":" + std::to_string(price)));
        EXPECT_EQ(state.*capacity, size);

        state.gold = price;
        play.tap(capacity_cell).ok();
        EXPECT_EQ(state.*capacity, size + 1);
        EXPECT_EQ(state.gold, 0);

        // At the limit a notice takes the place of the offer.
        state.*capacity = limit;
        EXPECT_EQ(play.tap(capacity_cell).asking(), message::notice);
    }
}

TEST(status_bar, the_party_grows_to_seven_and_its_quest_is_done_paid_or_not) {
    village_stage play;
    auto& state = play.state();
    EXPECT_EQ(play.tap(party_cell).tap(capacity_cell).asking(), std::nullopt) << "the field has no cells";

    play.game().view.x = page::pets;
    state.quest_check = 16;
    state.quest_sub_check = quest_phase::accepted;
    // There is no gold for this purchase, so the party stays at 1, yet the try alone completes the
    // quest.
    play.tap(party_cell).ok();
    EXPECT_EQ(state.friend_max_number, 1);
    EXPECT_EQ(state.quest_sub_check, quest_phase::done);

    state.gold = 100'000;
    // Six of the seven taps buy a place, from 1 up to 7, for 36,600 in all. The last finds the
    // party full and takes nothing.
    for (int i = 0; i < 7; ++i) play.tap(party_cell).ok();
    EXPECT_EQ(state.friend_max_number, 7);
    EXPECT_EQ(state.gold, 100'000 - 36'600);
}

TEST(status_bar, counts_stacks_and_pieces_and_eggs_apart) {
    village_stage play;
    for (const auto id : {item::leather, item::equipment(1), item::equipment(1), item::egg(element::fire, 1)}) {
        play.game().create<get_item>({400, 60}, item_record{id}, 99);
    }
    // The 99 leather fill one place and the two pieces of equipment one each, which makes 3. The
    // egg goes into its own count.
    EXPECT_EQ(current_item_num(play.game()), 3);
    EXPECT_EQ(current_item_egg_num(play.game()), 1);
}

TEST(status_bar, the_cost_cap_follows_the_stages_cleared_on_the_next_entry) {
    // The cap rises in bands of cleared stages, and the pairs sit on their edges: 40 still gives
    // 224, while 41 gives 270.
    for (const auto& [stages, cap] : {std::pair{40, 224}, {41, 270}, {51, 330}, {70, 402}, {71, 486}}) {
        EXPECT_EQ(leadership_cap(std::array{stages}), cap);
    }
    village_stage play;
    play.state().map_open.fill(10);
    // Eight entries of 10 make 80 cleared stages, above the 71 that give 486. A frame in the
    // village leaves the old cap; it is worked out again on entering.
    EXPECT_EQ(play.step().state().leadership_total_max, 224);
    EXPECT_EQ(play.enter(room_id::waiting_hunt).enter(room_id::village).state().leadership_total_max, 486);
}

} // namespace dornwick
