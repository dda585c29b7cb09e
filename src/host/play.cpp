#include "host/play.h"

#include "core/tables.h"
#include "engine/headless.h"
#include "frame/launch.h"
#include "host/home.h"
#include "host/window/main_loop.h"

#include <random>

namespace host {

using namespace dornwick;

namespace {

// An upload that the save button has just started gets this long to finish.
constexpr std::chrono::seconds parting_time{2};

std::string user_data_folder() {
    return owned<char, SDL_free>{require(SDL_GetPrefPath("", "dornwick"), "there is no folder for the saves")}.get();
}

std::uint64_t fresh_seed() {
    std::random_device entropy;
    return std::uniform_int_distribution<std::uint64_t>{}(entropy);
}

std::unique_ptr<sdl_audio> find_speakers(const shipped_files& files, device& told) {
    try {
        return std::make_unique<sdl_audio>(files);
    } catch (const std::runtime_error& failure) {
        told.warn(failure.what());
        return nullptr;
    }
}

} // namespace

// Everything that may refuse comes before the launch, which is the first to write a file.
void play(const options& chosen, bool fullscreen, const std::function<void(game&)>& stage) {
    const shipped_files files;
    files.check();
    curl_http server{chosen.server};
    home saves{chosen.dir.empty() ? user_data_folder() : chosen.dir};
    const tables data = load_tables(saves.disk, folder_disk{chosen.data});
    window screen{files, fullscreen};
    const auto speakers = find_speakers(files, screen);
    silent_audio silence;
    audio& heard = speakers ? static_cast<audio&>(*speakers) : silence;

    const auto played = launch({heard, server, screen, saves.disk}, data, chosen.game, fresh_seed());
    if (stage) stage(*played);
    main_loop{*played, screen, server, speakers.get()}.run();
    server.wait(curl_http::clock::now() + parting_time);
}

} // namespace host
