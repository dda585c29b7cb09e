/*
 * Keeps one game per sandbox, moves it between rooms, and counts what it holds. Stocks are summed
 * with a factor, which is how averages over many games are built.
 */
#include "balance/sandbox.h"

#include "items/drop_item.h"
#include "items/get_item.h"

#include <atomic>
#include <future>

namespace dornwick {

void add_to(stock& sum, const stock& more, double times) {
    for (const auto& [id, count] : more) sum[id] += times * count;
}

double count_of(const stock& goods, item_id id) {
    const auto found = goods.find(id);
    return found == goods.end() ? 0 : found->second;
}

void sandbox::enter(room_id room) {
    played_->room_goto(room);
    played_->run_frame();
}

stock sandbox::belongings() {
    // Comes before the state is read, so that what it credits is in the counts.
    credit_drops(*played_);
    const auto& state = played_->state;
    stock held{{item::gold, state.gold},
               {item::cash, state.cash},
               {item::meat, state.boss_replay_number},
               {item::soul_point, state.soul_point},
               {item::memory_point, state.memory_point}};
    for (const auto& each : played_->all<get_item>()) held[each.num] += static_cast<double>(each.item_num);
    return held;
}

void for_each_seed(int seeds, const std::function<void(int)>& play) {
    std::atomic<int> next{1};
    std::array<std::future<void>, 3> workers;
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // Each seed goes to one thread only. With 6 seeds the threads stop on drawing 7, 8 and
            // 9.
            for (int seed = next++; seed <= seeds; seed = next++) play(seed);
        });
    }
    // Rethrows here what `play` threw in a worker.
    for (auto& worker : workers) worker.get();
}

} // namespace dornwick
