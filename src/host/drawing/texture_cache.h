// The textures in use, made when first drawn and let go of, oldest first, when they outgrow their budget.
#pragma once

#include "host/drawing/painter.h"

#include <map>
#include <string_view>
#include <tuple>

namespace host {

// A picture or a glyph without its transparent surroundings.
struct texture {
    std::unique_ptr<stamp> pixels; // null when nothing of it shows
    engine::rect area;             // what the pixels cover of the whole
    std::size_t bytes = 0;
};

// `whole` is the area that all of the bitmap stands for. Each halving shrinks the texture, not its area.
texture make_texture(painter& keeper, const bitmap& source, const engine::rect& whole, int halvings = 0);

class texture_cache {
public:
    struct key {
        std::string_view picture; // empty for the typeface
        int number = 0;           // the frame or the character
        int detail = 0;           // the halvings or the size

        bool operator<(const key& other) const {
            return std::tie(picture, number, detail) < std::tie(other.picture, other.number, other.detail);
        }
    };

    // The result lasts until the next frame begins.
    const texture& get(const key& wanted, const auto& make) {
        auto found = kept_.find(wanted);
        if (found == kept_.end()) {
            found = kept_.emplace(wanted, entry{make()}).first;
            bytes_ += found->second.made.bytes;
        }
        found->second.last_used = frame_;
        return found->second.made;
    }

    // What the last frame showed stays, even over the budget.
    void begin_frame(std::size_t budget);
    void clear();

private:
    struct entry {
        texture made;
        std::int64_t last_used = 0;
    };

    std::map<key, entry> kept_;
    std::size_t bytes_ = 0;
    std::int64_t frame_ = 0;
};

} // namespace host
