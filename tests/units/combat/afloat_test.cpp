#include "units/attacks/afloat.h"

#include "core/game.h"
#include "support/stage.h"

#include <map>
#include <utility>
#include <vector>

namespace dornwick {

namespace {

constexpr point number_size{22, 8};

// Those born at one place in one frame, where each was put.
std::vector<rect> born_at(game& game, const rect& home, int count, bool level_up = false) {
    std::vector<rect> placed;
    placed.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) placed.push_back(home.moved(spread_afloat(game, home, level_up)));
    return placed;
}

bool apart(const std::vector<rect>& areas) {
    for (std::size_t i = 0; i < areas.size(); ++i) {
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
            if (areas[i].overlaps(areas[j])) return false;
        }
    }
    return true;
}

} // namespace

TEST(spread_afloat, keeps_clear_of_the_numbers_and_of_the_level_up_pictures_which_ignore_one_another) {
    stage play;
    game& game = play.game();
    const point middle = game.view_area().centre();

    const auto numbers = born_at(game, rect::around(middle, number_size), 6);
    EXPECT_EQ(numbers.front(), rect::around(middle, number_size)); // the first, alone, stays where it is born
    EXPECT_TRUE(apart(numbers));

    const rect picture = rect::around(middle + point{0, 40}, info(spr::lv_up_image).size);
    EXPECT_EQ(born_at(game, picture, 3, true), std::vector(3, picture)); // a newer one hides those before
    EXPECT_FALSE(born_at(game, picture, 1).front().overlaps(picture));
}

TEST(spread_afloat, spreads_a_crowd_too_thick_to_keep_clear_but_never_out_of_the_view) {
    stage play;
    game& game = play.game();
    const rect view = game.view_area();
    const point size = number_size;
    // On each edge, half out of the view, and in its middle; in each case until nothing is left clear.
    for (const point at : {point{view.left, 100}, point{view.right, 100}, point{160, view.top}, point{160, view.bottom},
                           view.centre()}) {
        const rect home = rect::around(at, size);
        const auto crowd = born_at(game, home, 150);
        std::map<std::pair<double, double>, int> taken; // how many at each place
        for (const rect& placed : crowd) {
            EXPECT_GE(placed.left, std::min(home.left, view.left));
            EXPECT_LE(placed.right, std::max(home.right, view.right));
            EXPECT_GE(placed.top, std::min(home.top, view.top));
            EXPECT_LE(placed.bottom, std::max(home.bottom, view.bottom));
            EXPECT_LE(distance(placed.centre(), home.centre()), 60);
            ++taken[{placed.left, placed.top}];
        }
        // Where none is clear, the least covered places take turns.
        int most = 0;
        for (const auto& [place, count] : taken) most = std::max(most, count);
        EXPECT_LE(most, 150 / 10) << "from " << at.x << ", " << at.y;
        play.step();
    }
}

} // namespace dornwick
