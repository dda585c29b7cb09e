#include "player/abuse/ordeal.h"
#include "support/stage.h"

namespace dornwick {

// dornwick-abuse is the long form of this, and repeats a fault from the seed that it names.
TEST(abuse, nothing_breaks_under_random_play_in_any_room_or_zone) {
    census seen;
    const auto been_everywhere = [&] {
        return std::ranges::all_of(all_places(), [&](auto place) { return seen.places[place] > 0; });
    };
    for (std::uint64_t seed = 0; seed < 200 && (seed < 4 || !been_everywhere()); ++seed) {
        run_ordeal(shipped_tables(), seed, 15'000, seen);
    }
    EXPECT_TRUE(been_everywhere());
}

} // namespace dornwick
