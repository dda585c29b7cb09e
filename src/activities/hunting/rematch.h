// What waves and repeat hunting share: the monsters with which a stage began, and the wait for their return.
#pragma once

#include "core/actor.h"
#include "core/ids.h"

#include <vector>

namespace dornwick {

class rematch {
public:
    // `pace` is the least number of frames from one spawn to the next, and `on_time` the end of a wait.
    template <class Owner>
    rematch(Owner* owner, void (Owner::*on_time)(), int pace) : pace_(pace), in_cool_{owner}, wait_{owner, on_time} {
        restart_pace();
    }

    // Notes the first monsters that it sees, and never any others.
    void record(const game& game);
    const std::vector<species_id>& lineup() const { return lineup_; }

    // The field is cleared and no wait has begun.
    bool ready(const game& game) const;
    void begin_wait();
    void restart_pace() { in_cool_.set(pace_); }

private:
    int pace_;
    std::vector<species_id> lineup_;
    alarm in_cool_;
    alarm wait_;
};

} // namespace dornwick
