/*
 * Lays the chosen text set over a fallback to make the game's catalogue, then saves the chosen
 * set.
 */
#include "text/language.h"

#include "core/game.h"
#include "engine/ini.h"

namespace dornwick {

void use_language(game& game, int language) {
    game.state.language = language == english ? english : korean;
    const ini chosen = ini::parse(language == english ? english_ini : korean_ini);
    // English starts from the Korean entries and overwrites those it has too; Korean starts from
    // nothing.
    auto texts = std::make_shared<ini>(language == english ? ini::parse(korean_ini) : ini{});
    for (const auto& section : chosen.sections()) {
        for (const auto& [key, value] : section.entries) texts->set(section.name, key, value);
    }
    game.texts = catalogue{std::move(texts)};

    // The game reads from memory, so it can go on without the file.
    try {
        // Only the chosen set is written, without the Korean texts that fill its gaps.
        game.ports.disk.write("kov_language.ini", chosen.serialise());
    } catch (const disk_error& error) {
        game.ports.device.warn(error.what());
    }
}

} // namespace dornwick
