// A game of its own without devices, and a way to play many of them side by side.
#pragma once

#include "engine/headless.h"
#include "frame/launch.h"

#include <functional>
#include <map>

namespace dornwick {

// Counts by item. Most are averages, so they needn't be whole.
using stock = std::map<item_id, double>;

void add_to(stock& sum, const stock& more, double times = 1);
double count_of(const stock& goods, item_id id);

class sandbox {
public:
    // Starts in the title room.
    sandbox(const tables& data, std::uint64_t seed)
        : played_(launch({audio_, http_, device_, disk_}, data, {}, seed)) {}

    dornwick::game& game() { return *played_; }
    // Goes there at once, without a fade.
    void enter(room_id room);
    // The boxes' contents, gold, cash, meat and the points that are items as well.
    stock belongings();

private:
    silent_audio audio_;
    offline_http http_;
    still_device device_;
    memory_disk disk_;
    std::unique_ptr<dornwick::game> played_;
};

// Calls it with every seed from 1 to `seeds`, on a few threads at once.
void for_each_seed(int seeds, const std::function<void(int seed)>& play);

} // namespace dornwick
