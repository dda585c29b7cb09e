/*
 * Ties each command-line option to a field of the options and to an environment variable, and
 * reports a failure as one exit code and a message. The fields are bound by reference and filled
 * when the command is parsed, so `chosen` must outlive that.
 */
#include "host/options.h"

#include "core/tables.h"

#include <algorithm>
#include <iostream>

namespace host {

void add_options(CLI::App& command, options& chosen) {
    const auto add = [&](const std::string& name, std::string& value, const char* kind, const std::string& help) {
        std::string variable = "DORNWICK_" + name;
        // So "board-page" is also read from DORNWICK_BOARD_PAGE.
        for (char& letter : variable) letter = letter == '-' ? '_' : static_cast<char>(std::toupper(letter));
        return command.add_option("--" + name, value, help)->type_name(kind)->envname(variable);
    };
    add("dir", chosen.dir, "DIR", "The working directory, where the saves lie");
    add("data", chosen.data, "DIR", "The shipped tables, read where the working directory lacks one");
    add("server", chosen.server.address, "URL", "The game's server; without one the game is offline");
    // The check's description is emptied because the help would add it to the kind, which already
    // says FILE.
    add("ca", chosen.server.certificate_file, "FILE", "Trust this certificate alone")
        ->check(CLI::ExistingFile.description(""));
    add("store-page", chosen.game.store_page, "URL", "The game's page in the store");
    add("board-page", chosen.game.board_page, "URL", "The community board");
    add("board-events-page", chosen.game.board_events_page, "URL", "The board's list of events");
    add("banner-id", chosen.game.banner_id, "ID", "The advertising banner's unit id");
    // By reference, since the option writes into the code itself; the names count from 1.
    for (int number = 1; auto& code : chosen.game.developer_codes) {
        add("developer-code" + std::to_string(number++), code, "CODE", "Replaces that code of the developer mode");
    }
}

int complain(std::string_view program, const std::exception& failure) {
    std::string complaint = failure.what();
    // Other messages keep their '#', which may belong to a path.
    if (dynamic_cast<const dornwick::missing_table*>(&failure)) std::ranges::replace(complaint, '#', ' ');
    std::cerr << program << ": " << complaint << '\n';
    return EXIT_FAILURE;
}

} // namespace host
