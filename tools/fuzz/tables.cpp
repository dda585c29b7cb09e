// Any tables in place of the shipped ones, played by someone who owns what their first rows describe.
#include "frame/launch.h"
#include "fuzz/harness.h"
#include "fuzz/target.h"
#include "items/get_item.h"
#include "persistence/save.h"
#include "units/unit_pet.h"

using namespace dornwick;

namespace {

template <class Row>
std::span<const Row> first_rows(const table<Row>& all) {
    // At most six rows, or fewer if the table is shorter. The span points into the table, which
    // must outlive it.
    return std::span{all.rows()}.first(std::min<std::size_t>(all.rows().size(), 6));
}

// Plays no frames: it launches a game on these tables, hands out items and pets, and saves.
memory_disk saved_game_for(const tables& data) {
    silent_audio audio;
    offline_http server;
    still_device device;
    memory_disk files;
    const auto owner = launch({audio, server, device, files}, data, {}, 0);
    for (const auto& row : first_rows(data.table_item)) owner->create<get_item>({}, item_record{row.id});
    for (const auto& row : first_rows(data.table_unit)) {
        auto& pet = create_unit_pet(*owner, row.id, {});
        // With an empty item table there is no piece, and the pets go without equipment.
        if (const auto* piece = owner->first<get_item>(); piece && piece->is_equipment()) pet.equip(piece->record());
    }
    owner->create<save>().full_save(save::old_files::keep);
    return files;
}

} // namespace

void fuzz(std::string_view input) {
    const tables data = load_tables(files_in(input), shipped_files());
    // The save is made with the same tables that the game then continues with, so the ids in it
    // come from their rows.
    continue_and_play(data, saved_game_for(data), input.size(), saves::unaudited);
}
