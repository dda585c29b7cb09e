// What the player did since the last frame, and the pointer as instances see it.
#pragma once

#include "engine/geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class key : std::uint8_t { pad0, pad1, pad2, pad3, pad4, pad5, pad6, pad7, control, back };

// Both are true when a press was over before the frame began.
struct button_edges {
    bool pressed = false;
    bool released = false;
};

struct input {
    point pointer{};       // in pixels of the view
    button_edges first{};  // every press
    button_edges second{}; // besides the first, on the second press of a double tap
    std::vector<key> keys{};
    std::optional<std::string> answer{}; // closes the open prompt; a cancelled one answers with the empty text
};

// Fixed when the frame begins: a camera move within the frame doesn't carry the press elsewhere.
struct pointer_state {
    point at; // in room coordinates
    bool pressed = false;
    bool held = false;
    bool released = false;
    bool double_pressed = false;
    bool double_released = false;
};

} // namespace engine
