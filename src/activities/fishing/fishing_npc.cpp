/*
 * Hands out the level gifts and shows a changing speech bubble. The progress of the gifts is one
 * counter in the game state, whose half is the index of the next gift and whose odd values mean
 * that it waits to be taken. on_step makes the counter odd once the level is reached, and on_tap
 * makes it even again while dropping the gift. The bubble is picked anew by an alarm and only
 * reads that counter.
 */
#include "activities/fishing/fishing_npc.h"

#include "core/game.h"
#include "engine/canvas.h"
#include "items/drop_item.h"

namespace dornwick {

namespace {

struct gift {
    int fishing_lv;
    item_id present;
    int promise; // the bubble that tells of it beforehand
};

// Ordered by level, because the counter walks the table by index: a gift not yet taken holds back
// all later ones.
constexpr auto gifts = std::to_array<gift>({
    {10, item::equipment(32), 4},
    {15, item::equipment(33), 5},
    {20, item::equipment(34), 6},
    {25, item::equipment(35), 7},
});

// Silence is listed twice. With the bubble about a gift added, it comes up in 2 of 7 draws, and in
// 2 of 6 once all gifts are taken.
constexpr std::array small_talk{0, 0, 1, 2, 8, 9};
constexpr int gift_bubble = 3;
constexpr int frames_per_bubble = 61;

// `fishing_speech` counts two for each gift: one when it is earned and one when it is taken.
const gift* next_gift(const game_state& state) {
    // A counter of 5 gives index 2, the gift for level 20, which is waiting as 5 is odd. From 8 on
    // there is none left.
    const auto taken = static_cast<std::size_t>(state.fishing_speech / 2);
    return taken < gifts.size() ? &gifts[taken] : nullptr;
}

bool gift_waits(const game_state& state) {
    return state.fishing_speech % 2 == 1 && next_gift(state);
}

} // namespace

fishing_npc::fishing_npc() {
    sprite = spr::fishing_npc;
    image_speed = 0.2;
    depth = -800;
    next_bubble_.set(frames_per_bubble);
}

void fishing_npc::on_tap() {
    game().play(sound::fishing_cat);
    auto& state = game().state;
    if (!gift_waits(state)) return;
    // Must come before the increment, after which next_gift would already return the following
    // gift.
    create_pos_item(game(), {next_gift(state)->present}, position());
    ++state.fishing_speech;
}

void fishing_npc::on_step() {
    auto& state = game().state;
    const gift* next = next_gift(state);
    // Someone who arrives at level 20 with a counter of 0 gets three gifts, but one per tap, as
    // the counter stops at each odd value.
    if (next && !gift_waits(state) && state.fishing_lv >= next->fishing_lv) ++state.fishing_speech;
}

void fishing_npc::choose_bubble() {
    next_bubble_.set(frames_per_bubble);
    const auto& state = game().state;
    std::vector<int> bubbles(small_talk.begin(), small_talk.end());
    if (const gift* next = next_gift(state)) bubbles.push_back(gift_waits(state) ? gift_bubble : next->promise);
    bubble_ = game().random.one_of(bubbles);
}

void fishing_npc::draw(canvas& screen) const {
    draw_self(screen);
    if (bubble_ == 0) return;
    // Frame 0 is drawn first as the ground for the words, which is why 0 can also stand for saying
    // nothing.
    for (const int frame : {0, bubble_}) {
        screen.sprite(spr::fishing_speech_bubble, {x - 35, y - 15},
                      {.frame = static_cast<double>(frame), .scale = {0.5, 0.5}});
    }
}

} // namespace dornwick
