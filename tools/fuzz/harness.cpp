/*
 * Gives the fuzzers the shipped tables, a way to pack several files into one input, and a short
 * game to play on whatever files result. The shipped data is loaded at the first call and shared
 * by later ones, since a fuzzer runs many inputs in one process. The game continues the save,
 * tours the village pages, enters a fight and saves again.
 */
#include "fuzz/harness.h"

#include "activities/hunting/field.h"
#include "engine/folder_disk.h"
#include "engine/strings.h"
#include "frame/title/start_buttons.h"
#include "persistence/load.h"
#include "persistence/online/game_clock.h"
#include "player/abuse/audit.h"
#include "player/abuse/random_player.h"

namespace dornwick {

const disk& shipped_files() {
    static const folder_disk folder{DATA_FOLDER};
    return folder;
}

const tables& shipped_tables() {
    static const tables data = load_tables(memory_disk{}, shipped_files());
    return data;
}

memory_disk files_in(std::string_view input) {
    constexpr std::string_view heading = "== ";
    memory_disk found;
    // Null until the first heading, so lines before it are dropped. A heading that comes twice
    // adds to the same file.
    std::string* file = nullptr;
    for (const auto line : split(input, '\n')) {
        if (line.starts_with(heading)) {
            file = &found.files[std::string{line.substr(heading.size())}];
        } else if (file) {
            file->append(line).push_back('\n');
        }
    }
    return found;
}

void continue_and_play(const tables& data, memory_disk files, std::uint64_t seed, saves kept) {
    offline_http server;
    census seen;
    rig played{data, server, seen, seed, std::move(files), kept};
    random_player player{played, seed};
    continue_saved_game(played.game());
    leave_title(played.game());
    played.wait(1);
    player.go_home();
    // A device date that can't be made counts as 0.
    catch_up(played.game(), make_date(played.device.now).value_or(0));
    for (const double shown : {page::items, page::eggs, page::pets, page::field}) {
        played.game().view.x = shown;
        audit_drawing(played.game());
        player.jab(3);
    }
    // Tables under test may have no stages, and front() of an empty list is undefined.
    if (!data.table_stage_mob.rows().empty()) begin_stage(played.game(), data.table_stage_mob.rows().front());
    played.wait(3 * frames_per_second);
    // Saving last puts whatever the input led to through the writing code as well.
    played.game().save_system();
}

} // namespace dornwick
