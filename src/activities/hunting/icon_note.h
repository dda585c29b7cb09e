// The lines with which an icon of the hunting row explains itself for five seconds after a tap.
#pragma once

#include "core/actor.h"

#include <string>
#include <vector>

namespace dornwick {

// All notes show in the same place, so there is only ever one.
class icon_note final : public actor {
public:
    using writer = std::vector<std::string> (*)(const dornwick::game&);

    icon_note(actor& icon, writer lines);

    void on_step() override;
    void draw(canvas& screen) const override;

    bool explains(const actor& icon) const { return icon_.is(icon); }
    // Written afresh each time, since they count down as the player reads.
    std::vector<std::string> lines() const;

private:
    handle<actor> icon_;
    writer lines_;
    alarm shown_{this};
};

// Answers a tap on the icon. Its own note, if that is open already, gains no time.
void show_note(actor& icon, icon_note::writer lines);

} // namespace dornwick
