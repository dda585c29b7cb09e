// The village's save button: it saves at once, makes the daily backups, and shows the notices about saving.
#pragma once

#include "core/actor.h"

namespace dornwick {

class save_button final : public actor {
public:
    enum class notice : std::uint8_t { none, failure, backup_failed, reminder, damage, just_saved };

    save_button();

    void on_tap() override;
    void on_end_step() override;
    void draw(canvas& screen) const override;

    // Ignores taps for five seconds.
    void lock();
    notice shown_notice() const;

private:
    bool make_backups();
    bool count_new_day();
    bool pressed_today() const;
    void check_reminder();
    void unlock();

    bool save_backup_ = false;      // the reminder may show
    notice trouble_ = notice::none; // what the last press failed to get onto the disk
    alarm reminder_{this, &save_button::check_reminder};
    alarm lock_{this, &save_button::unlock};
};

} // namespace dornwick
