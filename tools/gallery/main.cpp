// dornwick-gallery: photographs every screen of the game, every attack and every pose. gallery.py runs it.
#include "core/tables.h"
#include "engine/folder_disk.h"
#include "gallery/pictures.h"
#include "gallery/studio.h"
#include "host/options.h"

// The try block spans the whole body, so a failure in loading or in any of the shoots ends up in
// the handler, whose result becomes the exit status. The tables are loaded once and shared, and
// one camera writes into the one folder.
int main(int argc, char** argv) try {
    std::filesystem::path folder;
    CLI::App command{"Photographs every screen of Dornwick.", "dornwick-gallery"};
    command.add_option("folder", folder, "Where the pictures go")->required();
    CLI11_PARSE(command, argc, argv);

    const auto data = dornwick::load_tables(engine::memory_disk{}, engine::folder_disk{host::options{}.data});
    dornwick::photographer camera{folder};
    dornwick::shoot_screens(data, camera);
    dornwick::shoot_attacks(data, camera);
    dornwick::shoot_poses(camera);
} catch (const std::exception& failure) {
    return host::complain("dornwick-gallery", failure);
}
