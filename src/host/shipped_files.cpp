/*
 * Asks SDL for the program's own folder, builds the path of each shipped picture and sound beneath
 * it, and tests on demand that the files exist.
 */
#include "host/shipped_files.h"

#include "host/sdl.h"

namespace host {

using namespace engine;

namespace {

std::filesystem::path program_folder() {
    // The path copies the characters before the temporary owner frees SDL's string at the end of
    // the statement.
    return owned<char, SDL_free>{require(SDL_GetBasePath(), "the program's folder is unknown")}.get();
}

void require_file(const std::string& kind, const std::filesystem::path& file) {
    if (!exists(file)) throw std::runtime_error{"the " + kind + " " + file.string() + " is missing"};
}

} // namespace

shipped_files::shipped_files() : root_(program_folder()) {}

std::filesystem::path shipped_files::picture(spr sprite, int frame) const {
    return root_ / ("art/" + std::string{info(sprite).picture} + "." + std::to_string(frame) + ".png");
}

std::filesystem::path shipped_files::sound(engine::sound which) const {
    return root_ / ("sound/" + std::string{info(which).name} + ".ogg");
}

void shipped_files::check() const {
    require_file("font", typeface());
    // Starts at 1, so sprite 0 is not looked for, while the sounds below count from 0.
    for (std::size_t number = 1; number < sprite_table.size(); ++number) {
        const auto sprite = static_cast<spr>(number);
        // Without a gait, 3 frames mean the pictures 0, 1 and 2; with one, only picture 0 is
        // checked.
        const int pictures = info(sprite).gait == gait::none ? info(sprite).frames : 1;
        for (int frame = 0; frame < pictures; ++frame) require_file("picture", picture(sprite, frame));
    }
    for (std::size_t number = 0; number < sound_table.size(); ++number) {
        require_file("sound", sound(static_cast<engine::sound>(number)));
    }
}

} // namespace host
