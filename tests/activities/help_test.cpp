/*
 * Walks through the help menu by pressing places on the edges of its topic grid and then leaving
 * by the close button.
 */
#include "activities/village/help.h"

#include "support/stage.h"

namespace dornwick {

TEST(help, the_menu_opens_twenty_topics_and_any_press_leads_back) {
    constexpr point close_button{291, 160};
    village_stage play;
    const auto& help = play.game().create<guide_icon1>();
    // Topics run down columns 80 wide with eight to a column: x 79 is still in the first, ending
    // at topic 8, and x 80 begins topic 9. The third column stops at 20, so one pixel lower, at y
    // 91, there is nothing.
    const std::vector<std::pair<point, std::optional<int>>> presses{{{0, 10}, 1},    {{79, 170.9}, 8}, {{80, 10}, 9},
                                                                    {{239, 90}, 20}, {{239, 91}, {}},  {{40, 171}, {}},
                                                                    {{240, 20}, {}}};
    for (const auto& [place, topic] : presses) {
        play.tap(place);
        EXPECT_EQ(help.guide_num, topic) << place.x << ", " << place.y;
        if (topic) play.tap(close_button);
        ASSERT_EQ(play.count<guide_icon1>(), 1);
    }

    // Reading the sound discards the clicks of the loop, so that only the last press is counted.
    play.heard(sound::click);
    play.tap(close_button);
    EXPECT_FALSE(play.game().popup_open());
    EXPECT_EQ(play.heard(sound::click), 1);
    EXPECT_EQ(play.heard(sound::home_move), 0) << "the home icon lies under the button";
}

} // namespace dornwick
