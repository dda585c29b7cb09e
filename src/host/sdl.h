// Ownership of SDL's objects, and its failures as exceptions.
#pragma once

#include "engine/geometry.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace host {

template <auto Release>
struct releaser {
    void operator()(auto* object) const { Release(object); }
};

template <class T, auto Release>
using owned = std::unique_ptr<T, releaser<Release>>;

// Passes on a result that is true or not null; for any other it throws `failure` together with SDL's reason.
template <class Result>
Result require(Result result, const std::string& failure) {
    if (!result) throw std::runtime_error{failure + " (" + SDL_GetError() + ")"};
    return result;
}

// For the calls that tell a size through two pointers:  size_from(SDL_GetWindowSize, window)
engine::point size_from(auto measure, auto* object) {
    int width = 0;
    int height = 0;
    measure(object, &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

// Keeps a library or one of its subsystems started for as long as it lives.
class started {
public:
    started(bool succeeded, void (*stop)(), const std::string& failure) : stop_(stop) { require(succeeded, failure); }
    started(const started&) = delete;
    started& operator=(const started&) = delete;
    ~started() { stop_(); }

private:
    void (*stop_)();
};

} // namespace host
