// dornwick-drive: the real game without a window or a clock, for scripts, screenshots and bug reports.
#include "core/tables.h"
#include "drive/driver.h"
#include "engine/headless.h"
#include "frame/launch.h"
#include "host/home.h"
#include "host/options.h"

#include <iostream>

namespace dornwick {

namespace {

// Shown below the options in the help. It must be kept in step with what the driver obeys.
constexpr auto commands = "Commands, one a line: step N | press X Y | move X Y | release | tap X Y | double X Y |\n"
                          "key back|control|0..7 | answer TEXT | state | list TYPE | shot FILE.png";

// Requests go out one after another and are all awaited, however long the server takes, so that runs repeat exactly.
class patient_http final : public host::curl_http {
public:
    explicit patient_http(const host::server_settings& server)
        : curl_http({.address = server.address, .certificate_file = server.certificate_file, .connections = 1}) {}

    std::vector<http_answer> poll() override {
        // Waiting first means that the answers are in when the game asks for them, so the frame in
        // which they arrive doesn't hang on the network.
        wait();
        return curl_http::poll();
    }
};

class reporting_device final : public still_device {
public:
    // Standard output carries exactly one line of JSON for each command, so warnings must go
    // elsewhere.
    void warn(std::string_view problem) override { std::cerr << problem << '\n'; }
};

date_parts noon_of(const std::string& day) {
    date_parts noon{.hour = 12};
    char first = 0;
    char second = 0;
    std::istringstream text{day};
    text >> noon.year >> first >> noon.month >> second >> noon.day;
    // Reading the day must have reached the end of the text, so "2024-05-09x" is turned down, as
    // is a trailing blank. make_date has the last word on whether the numbers form a date.
    if (text.fail() || !text.eof() || first != '-' || second != '-' || !make_date(noon)) {
        throw std::runtime_error{"--today must be a date of the form YYYY-MM-DD, not " + day};
    }
    return noon;
}

void drive(const host::options& chosen, std::uint64_t seed, const std::string& today) {
    reporting_device device;
    if (!today.empty()) device.now = noon_of(today);
    silent_audio audio;
    patient_http server{chosen.server};
    host::home home{chosen.dir};
    const tables data = load_tables(home.disk, folder_disk{chosen.data});

    // The game is declared after all that it is launched with, and the driver after the game, so
    // that they are destroyed first.
    const auto played = launch({audio, server, device, home.disk}, data, chosen.game, seed);
    driver hands{*played};
    // The flush lets a script at the other end of a pipe read each answer before it sends its next
    // command.
    for (std::string line; std::getline(std::cin, line);) std::cout << hands.answer(line) << '\n' << std::flush;
    // The input may end while requests are still under way. They are finished here, before the
    // server object goes.
    server.wait();
}

} // namespace

} // namespace dornwick

int main(int argc, char** argv) try {
    host::options chosen;
    std::uint64_t seed = 1;
    std::string today;
    CLI::App command{"Plays Dornwick by commands on the standard input.", "dornwick-drive"};
    host::add_options(command, chosen);
    // add_options must have run by now, as get_option throws for an option it doesn't know. A run
    // has to name its folder rather than fall back on a default.
    command.get_option("--dir")->required();
    command.add_option("--seed", seed, "The seed of all chance")->capture_default_str();
    command.add_option("--today", today, "The device's date")->type_name("YYYY-MM-DD");
    command.footer(dornwick::commands);
    // On bad arguments or a call for help this returns from main, so no game is started.
    CLI11_PARSE(command, argc, argv);
    dornwick::drive(chosen, seed, today);
} catch (const std::exception& failure) {
    return host::complain("dornwick-drive", failure);
}
