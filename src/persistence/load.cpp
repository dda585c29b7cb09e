/*
 * Loads a saved game from disk and chooses the set to load when the main one is damaged.
 * `continue_saved_game` compares the main set with the copy in user_save1, loads one of them, and
 * then adds what the retired files hold. What a later full save has to know is left in
 * `save_owed`, which is created once and then shared. Disk work that may fail is wrapped in
 * `attempt`, so the game goes on without it.
 */
#include "persistence/load.h"

#include "persistence/backups.h"
#include "persistence/damaged_saves.h"
#include "persistence/legacy/converters.h"
#include "persistence/records/families.h"
#include "persistence/records/variables.h"
#include "persistence/save.h"
#include "persistence/store/attempt.h"
#include "persistence/store/save_set.h"
#include "text/language.h"

#include <algorithm>

namespace dornwick {

namespace {

constexpr std::array<std::string_view, 4> folders_with_sets{"", user_save1, tumbal_save1, tumbal_save2};

// Tells whether every record was loaded, and sound.
bool load_set(game& game, const save_set& set) {
    const auto contents = set.contents();
    load_var(game.state, contents.variables);
    bool sound = std::ranges::none_of(set.files(), leaves_records_out);
    for (const family which : all_families) {
        // `&=` doesn't short-circuit, so the records after a bad one are still restored.
        for (const auto& record : contents[which]) sound &= restore(game, which, record);
    }
    return sound;
}

bool should_recover(const save_set& found, const save_set& copy) {
    // A copy without a sound first file is never chosen, however bad the main set is.
    if (!copy.files().front().exists() || is_damaged(copy.files().front())) return false;
    // Missing variables are enough to prefer the copy, even one with damage in its other files. If
    // the main set has its variables and both sets are damaged, the main set is loaded.
    return !found.has_all_variables() || (found.damaged() && !copy.damaged());
}

// The first full save tries again, and won't replace the set until it has been kept. So does a backup loaded in its
// place that didn't load whole, before the next copy replaces it.
void report_damage(game& game, std::string_view loaded_backup = {}) {
    // An existing `save_owed` is reused, so a `converted` flag set earlier survives.
    auto& owed = game.create_unless_exists<save_owed>();
    owed.set_is_damaged = true;
    owed.loaded_backup = loaded_backup;
    attempt(game, "keep the damaged save", [&] { keep_aside(game.ports.disk, unopened_files::leave, loaded_backup); });
}

} // namespace

void finish_interrupted_saves(game& game) {
    for (const auto folder : folders_with_sets) {
        // Each folder has its own attempt, so a failure in one doesn't keep the others from being
        // settled.
        attempt(game, "finish the last save", [&] { guarded_folder{game.ports.disk, folder}.settle(save_files); });
    }
}

bool has_saved_game(const game& game) {
    const protected_ini main{{game.ports.disk, ""}, main_file};
    const auto variables = variables_in(main.values);
    // A main file that holds just the language is no saved game. One that exists but yields no
    // variables still counts, so it isn't mistaken for a new start.
    const bool only_language = variables.size() == 1 && variables.front().key == language_key;
    return main.exists() && !only_language;
}

int stored_language(const game& game) {
    const protected_ini main{{game.ports.disk, ""}, main_file};
    // Any value other than `english` gives Korean.
    return main.values.real(main_section, language_key) == english ? english : korean;
}

void continue_saved_game(game& game) {
    const save_set found{{game.ports.disk, ""}};
    const save_set copy{{game.ports.disk, user_save1}};
    const bool recovering = should_recover(found, copy);
    // One set is loaded as a whole; records of the two are never mixed.
    const bool sound = load_set(game, recovering ? copy : found);
    game.state.save_damage = recovering;
    const auto converted = convert_retired_files(game);
    if (converted != conversion::none) game.create_unless_exists<save_owed>().converted = true;
    // The first full save deletes the retired files, so one that could not be read is kept aside with the set.
    if (recovering || found.damaged() || !sound || converted == conversion::with_unreadable_files) {
        // The copy's own files are kept only if it was loaded and fell short. When the main set is
        // damaged but the copy loads whole, the name passed is empty and just the main set and the
        // retired files are kept.
        const bool copy_loaded_short = recovering && (!sound || copy.damaged());
        report_damage(game, copy_loaded_short ? user_save1 : std::string_view{});
    }
}

void load_backup(game& game, std::string_view folder) {
    load_set(game, save_set{{game.ports.disk, folder}});
    game.create_unless_exists<save_owed>();
    // The main folder still holds the previous set, which is kept aside if it is damaged.
    if (save_set{{game.ports.disk, ""}}.damaged()) report_damage(game);
}

void delete_saved_game(game& game) {
    std::vector<file_change> removals;
    removals.reserve(save_files.size());
    for (const auto name : save_files) removals.push_back({name});
    // All removals go into one commit. If it fails, a save is owed instead.
    if (!attempt(game, "delete the saved game", [&] { guarded_folder{game.ports.disk, ""}.commit(removals); })) {
        game.create_unless_exists<save_owed>();
    }
}

} // namespace dornwick
