// What the engine knows of sprites and sounds. The build generates their names and rows from assets/*.csv.
#pragma once

#include "engine/geometry.h"
#include "engine/pose.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace engine {

enum class spr : std::uint16_t;
enum class sound : std::uint8_t;

// Has no size and draws nothing.
constexpr spr no_sprite{};

// Pictures reach this far beyond their sprite's box on every side, for outlines and glows.
constexpr double picture_margin = 2;

struct sprite_info {
    std::string_view name;
    std::string_view picture; // frame n is the file <picture>.<n>.png; a posed sprite has only frame 0
    point size;
    point origin;
    int frames = 0;
    engine::gait gait = gait::none;
    engine::action action = action::stand;
};

struct sound_info {
    std::string_view name;
    bool music = false;
};

// Indexed by spr and by sound.
extern const std::span<const sprite_info> sprite_table;
extern const std::span<const sound_info> sound_table;

inline const sprite_info& info(spr sprite) {
    return sprite_table[static_cast<std::size_t>(sprite)];
}
inline const sound_info& info(sound which) {
    return sound_table[static_cast<std::size_t>(which)];
}

// For names that come from a table; no_sprite when there is none.
spr find_sprite(std::string_view name);

// A later member of a numbered series that stands together in the list: nth_after(spr::buff1, 2) is spr::buff3.
constexpr spr nth_after(spr first, int steps) {
    return static_cast<spr>(static_cast<int>(first) + steps);
}

} // namespace engine
