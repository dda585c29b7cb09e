// The training ground: measures the party's damage per second against a dummy and keeps the records.
#pragma once

#include "core/actor.h"

namespace dornwick {

class unit_mob;

// Also the icon's frame and the index of the record. A hero is a lone pet in a costume.
enum class training_mode : std::uint8_t { team, solo, hero };

// Its left part starts a measurement, and its right end changes the mode.
class training_dps_icon final : public actor {
public:
    training_dps_icon();

    void on_tap() override;
    void draw(canvas& screen) const override;

    // A measurement ends with its dummy, without a result.
    bool measuring() const { return dummy_ && (warm_up_.running() || window_.running()); }

    training_mode mode = training_mode::team;
    whole dps_now = 0; // the last result

private:
    bool party_fits_mode() const;
    void start();
    void open_window();
    void close_window();

    handle<unit_mob> dummy_;
    double hp_at_opening_ = 0;
    alarm window_{this, &training_dps_icon::close_window}; // first, or it would count the frame in which it is set
    alarm warm_up_{this, &training_dps_icon::open_window};
};

} // namespace dornwick
