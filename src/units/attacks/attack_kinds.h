// The catalogue of attack kinds: where each one starts and how it moves. Its numbers are in table_attack.
#pragma once

#include "core/prelude.h"
#include "engine/assets.h"

#include <span>

namespace engine {
class canvas;
}

namespace dornwick {

class parent_attack;

constexpr int attack_depth = -840;

struct start_height {
    enum class from : std::uint8_t { user, users_head, users_feet, line, top_edge, view };

    from anchor = from::user;
    double offset = 0; // downward; for `line`, the y that the picture stands on
};

// What a kind does once it has its start. Every hook is optional.
struct conduct {
    void (*launch)(parent_attack&) = nullptr;
    void (*step)(parent_attack&) = nullptr; // from the launch's frame on
    double pace = 0;                        // the gravity or the speed that the hooks give it
    void (*collide)(parent_attack&) = nullptr;
    void (*adorn)(const parent_attack&, canvas&) = nullptr; // drawn beneath the kind itself
};

struct attack_look {
    double scale = 1;
    int depth = attack_depth;
    double alpha = 1;
    bool turned = false; // points where it flies instead of being mirrored
};

struct attack_kind {
    int number;
    spr sprite;
    double frame_speed;
    double ahead; // of the user, in pixels
    start_height height;
    conduct does{};
    attack_look look{};

    constexpr int row_id() const { return 1000000 + number; }
};

std::span<const attack_kind> attack_kinds();
// Null for a number that is no kind.
const attack_kind* find_attack_kind(int number);

} // namespace dornwick
