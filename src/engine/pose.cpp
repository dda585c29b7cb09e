#include "engine/pose.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace engine {

namespace {

// How a gait carries its weight.
struct manner {
    double hover;  // height above the ground at rest
    double hop;    // height of a stride
    int strides;   // in one pass
    double squash; // share of the height lost on landing
    double sway;   // degrees from side to side
    double lean;   // degrees forward while running
    double vigour; // size of an attack's motion
};

constexpr manner manner_of(gait kind) {
    switch (kind) {
    case gait::hopper: return {.hover = 0, .hop = 5, .strides = 2, .squash = 0.16, .sway = 0, .lean = 5, .vigour = 1.2};
    case gait::floater: return {.hover = 2, .hop = 0, .strides = 1, .squash = 0, .sway = 3, .lean = 10, .vigour = 1};
    case gait::heavy: return {.hover = 0, .hop = 1, .strides = 2, .squash = 0.05, .sway = 3, .lean = 1, .vigour = 0.7};
    default: return {.hover = 0, .hop = 1.8, .strides = 4, .squash = 0.06, .sway = 4, .lean = 4, .vigour = 1};
    }
}

struct keyframe {
    double phase;
    double forward;
    double up;
    double taller;
    double tilt;
};

// The blow is released as the motion starts, so the wind-up is brief and the recovery long.
constexpr auto attack_keys = std::to_array<keyframe>({
    {0.00, 0, 0, 0, 0},
    {0.10, -2.5, 0, -0.12, 9},
    {0.26, 6, 1.5, 0.06, -15},
    {0.45, 4, 0, -0.08, -6},
    {0.80, 0, 0, 0, 0},
    {1.00, 0, 0, 0, 0},
});
constexpr auto skill_keys = std::to_array<keyframe>({
    {0.00, 0, 0, 0, 0},
    {0.08, -1, 0, -0.18, 0},
    {0.26, -2, 6, 0.16, 16},
    {0.48, -1, 7, 0.10, 12},
    {0.62, 3, 0, -0.16, -7},
    {0.82, 0, 0, 0.03, 0},
    {1.00, 0, 0, 0, 0},
});

// What gets taller gets thinner, so that the body keeps its bulk.
point stretched(double taller) {
    return {1 - 0.7 * taller, 1 + taller};
}

double wave(double cycles) {
    return std::sin(2 * std::numbers::pi * cycles);
}

pose blended(std::span<const keyframe> keys, double phase, const manner& way) {
    const auto to = std::find_if(keys.begin() + 1, keys.end() - 1, [&](const keyframe& k) { return k.phase >= phase; });
    const auto from = to - 1;
    const double share = (phase - from->phase) / (to->phase - from->phase);
    const double eased = share * share * (3 - 2 * share);
    const auto mix = [&](double keyframe::*part) { return std::lerp((*from).*part, (*to).*part, eased) * way.vigour; };
    return {{mix(&keyframe::forward), -mix(&keyframe::up) - way.hover},
            stretched(mix(&keyframe::taller)),
            mix(&keyframe::tilt)};
}

} // namespace

pose pose_of(gait kind, action doing, double phase) {
    const manner way = manner_of(kind);
    const double drift = way.hover * (1 + 0.5 * wave(phase));
    switch (doing) {
    case action::attack: return blended(attack_keys, phase, way);
    case action::skill: return blended(skill_keys, phase, way);
    case action::run: {
        const double stride = wave(phase * way.strides / 2);
        const double height = std::abs(stride);
        return {{0, -way.hop * height - drift},
                stretched(way.squash * (1.6 * height - 1)),
                way.sway * (way.hover > 0 ? wave(phase) : stride) - way.lean};
    }
    default: return {{0, -drift}, stretched((0.02 + way.squash / 6) * wave(phase)), 0};
    }
}

} // namespace engine
