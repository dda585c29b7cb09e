// When the game is saved: every minute, whenever a feature asks, and a few variables at once.
#pragma once

#include "core/actor.h"

#include <initializer_list>
#include <string_view>

namespace dornwick {

// Exactly one exists from the first entry to the village on.
class save final : public actor {
public:
    static constexpr int data_save_time = 1800; // frames from a full save to the next autosave

    enum class old_files : std::uint8_t { keep, remove };

    void on_create() override;
    void on_step() override;

    // Tells whether the game is on disk now. If it is not, the old set is whole and play goes on.
    bool full_save(old_files retired);

    int data_save_delay = 0;       // frames since the last full save
    bool upload_requested = false; // the save button raises it, and whoever sends the cloud copy lowers it

private:
    void autosave();
    void write_set(old_files retired);
};

// Exists while the set on disk is not the game being played: after a recovery, a conversion, the load of a backup or
// a save that failed. Single variables must not be written into such a set, so the next write is a full save.
class save_owed final : public actor {
public:
    save_owed() { persistent = true; }

    bool set_is_damaged = false;    // it is to be kept aside first
    std::string_view loaded_backup; // loaded in the set's place but not whole: it is kept aside too
    bool converted = false;         // the retired files go with that save, or they would be converted again
};

// What the game's members of the same names do; core/game.h describes them.
void save_system(game& game);
void save_at_once(game& game, std::initializer_list<const void*> variables);

} // namespace dornwick
