// A whole game without devices, audited after every frame and every full save.
#pragma once

#include "core/game.h"
#include "engine/headless.h"

#include <map>

namespace dornwick {

// How far the games on a rig have got: frames by room and zone, and how often each question was asked.
struct census {
    whole frames = 0;
    whole launches = 0;
    std::map<std::string_view, whole> places;
    std::map<message, whole> questions;
    std::map<std::string, whole> types; // instances made
};

// The rooms, with room_normal told apart by zone and room_hunt by the kind of hunt.
std::vector<std::string_view> all_places();

// Tables that name what they lack let the player own things that no save brings back.
enum class saves : std::uint8_t { audited, unaudited };

class rig {
public:
    // Starts at the title, on a disk that holds the given files.
    rig(const tables& data, http& server, census& seen, std::uint64_t seed, memory_disk files = {},
        saves kept = saves::audited);

    // Quits without saving.
    void relaunch();
    // The pointer is held within the view, as the window holds it.
    void run(input player);
    void wait(int frames);
    // Takes note of frames that were run past run(), and audits where they have led.
    void catch_up();

    dornwick::game& game() { return *game_; }

    still_device device;
    memory_disk disk;

private:
    void count_newcomers();

    const tables& data_;
    http& server_;
    census& seen_;
    std::uint64_t seed_;
    seams seams_;
    silent_audio audio_;
    std::unique_ptr<dornwick::game> game_;
    point finger_;
    std::int64_t audited_frame_ = 0;
    instance_id newest_counted_ = 0;
};

} // namespace dornwick
