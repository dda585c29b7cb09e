// dornwick: the game in a window.
#include "host/play.h"

int main(int argc, char** argv) try {
    host::options chosen;
    bool fullscreen = false;
    CLI::App command{"Dornwick, a pet-collecting idle RPG. F11 switches fullscreen; Escape is Back.", "dornwick"};
    host::add_options(command, chosen);
    command.add_flag("--fullscreen", fullscreen, "Fill the screen")->envname("DORNWICK_FULLSCREEN");
    // Fills `chosen` and `fullscreen` through the references given above. For a wrong option or a
    // request for help it returns from main, before any game starts.
    CLI11_PARSE(command, argc, argv);
    host::play(chosen, fullscreen);
} catch (const std::exception& failure) {
    return host::complain("dornwick", failure);
}
