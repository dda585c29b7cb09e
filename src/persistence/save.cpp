/*
 * Counts frames toward the next autosave and puts either the whole game or a few variables on
 * disk. Autosaves, the save button and save_system meet in full_save, which has write_set build
 * the set and commit it in one piece. A write that fails leaves a save_owed behind. While that
 * exists, save_at_once turns into a full save if there is a saver, and the next full save that
 * succeeds destroys it.
 */
#include "persistence/save.h"

#include "persistence/backups.h"
#include "persistence/damaged_saves.h"
#include "persistence/legacy/retired_files.h"
#include "persistence/records/variables.h"
#include "persistence/save_button.h"
#include "persistence/store/attempt.h"
#include "persistence/store/save_set.h"

namespace dornwick {

namespace {

constexpr int autosaves_per_backup = 30;

// Beside a recovery copy, a main file that no full save has written would be taken for a damaged one.
bool can_take_single_variables(const game& game, const protected_ini& main) {
    if (game.exists<save_owed>() || is_damaged(main)) return false;
    return is_from_full_save(main) || !protected_ini{{game.ports.disk, user_save1}, main_file}.exists();
}

} // namespace

void save::on_create() {
    persistent = true;
    make_backup_folder(game(), user_save1);
}

void save::on_step() {
    if (++data_save_delay >= data_save_time) autosave();
}

void save::autosave() {
    auto& count = game().state.user_save1_on;
    ++count;
    // A failed save still counts. If the copy fails at 30, the count goes on to 31, so the next
    // autosave that succeeds tries the copy again.
    if (!full_save(old_files::remove)) return;
    if (count >= autosaves_per_backup && copy_to_backup(game(), user_save1)) count = 0;
}

bool save::full_save(old_files retired) {
    // Restarts even if the write fails, so the next autosave is 1800 frames away and not on the
    // next frame.
    data_save_delay = 0;
    for (auto& button : game().all<save_button>()) button.lock();
    if (!attempt(game(), "save the game", [&] { write_set(retired); })) {
        game().create_unless_exists<save_owed>();
        return false;
    }
    // Only now, since write_set still reads the flags of save_owed.
    game().destroy_all<save_owed>();
    return true;
}

void save::write_set(old_files retired) {
    const auto* owed = game().first<save_owed>();
    // Must come before the commit, which replaces these files.
    if (owed && owed->set_is_damaged) keep_aside(game().ports.disk, unopened_files::move, owed->loaded_backup);

    guarded_folder folder{game().ports.disk, ""};
    auto contents = gather_contents(game());
    const protected_ini main{folder, main_file};
    if (const auto* language = main.values.find(main_section, language_key)) {
        contents.variables.push_back({std::string{language_key}, *language});
    }
    auto changes = files_of(contents);
    // The removals share the commit of the new set, so the retired files go only if that set
    // counts.
    if (retired == old_files::remove || (owed && owed->converted)) {
        for (const auto name : retired_files) changes.push_back({name});
    }
    folder.commit(std::move(changes));
}

void save_system(game& game) {
    if (auto* saver = game.first<save>()) saver->full_save(save::old_files::keep);
}

void save_at_once(game& game, std::initializer_list<const void*> variables) {
    guarded_folder folder{game.ports.disk, ""};
    protected_ini main{folder, main_file};
    if (game.exists<save>() && !can_take_single_variables(game, main)) return save_system(game);
    if (is_damaged(main)) return; // at the title: continuing has yet to find it and keep it aside

    // Starts from the values in the file, so its other keys survive.
    set_variables(main.values, variables_at(game.state, variables));
    if (!attempt(game, "save the game", [&] { folder.commit({{main_file, protect(main.values)}}); })) {
        game.create_unless_exists<save_owed>();
    }
}

} // namespace dornwick
