// The two waiting rooms between the village and everything outside it.
#pragma once

#include "activities/hunting/tile_strip.h"
#include "core/message.h"

#include <optional>
#include <span>

namespace dornwick {

// One tile of a waiting room. The topic names the question's text and is read only when there is a
// question.
struct destination {
    std::string_view label;
    std::optional<message> question{}; // only the basic hunts need none
    std::string_view topic{};
};

// Makes a strip from a plain list. It leaves can_choose and can_leave as they are, so no tile is
// locked and the exit stays open.
class destination_selector : public tile_strip {
protected:
    destination_selector(spr emblems, std::span<const destination> destinations)
        : emblems_(emblems), destinations_(destinations) {}

private:
    int tile_count() const override { return static_cast<int>(destinations_.size()); }
    void draw_tile(canvas& screen, int tile, point centre) const override;
    void choose(int tile) override;
    void leave() override;

    spr emblems_;
    // A view and not a copy: the list must outlive the selector.
    std::span<const destination> destinations_;
};

class portal_system_hunt final : public destination_selector {
public:
    portal_system_hunt();
};

class portal_system_shop final : public destination_selector {
public:
    portal_system_shop();
};

} // namespace dornwick
