/*
 * Shows a short-lived box of text for an icon. The note keeps the icon and a writer function, and
 * asks the writer for its lines at every draw, so the text stays current.
 */
#include "activities/hunting/icon_note.h"

#include "core/fonts.h"
#include "core/game.h"

namespace dornwick {

icon_note::icon_note(actor& icon, writer lines) : icon_(icon), lines_(lines) {
    depth = -900;
    shown_.set(5 * frames_per_second);
}

void icon_note::on_step() {
    // Closes after five seconds, or sooner if its icon is gone.
    if (!icon_ || !shown_.running()) destroy();
}

std::vector<std::string> icon_note::lines() const {
    return lines_(game());
}

void icon_note::draw(canvas& screen) const {
    constexpr double line_height = 10;
    const auto written = lines();
    // Three lines end the box at 90: the text starts at 55 and takes 30, which leaves 5 below as
    // above.
    screen.fill({40, 50, 300, 60 + line_height * static_cast<double>(written.size())}, black, 0.7, 5);
    point pen{45, 55};
    for (const auto& line : written) {
        screen.text(pen, line, prose());
        pen.y += line_height;
    }
}

void show_note(actor& icon, icon_note::writer lines) {
    auto& game = icon.game();
    if (game.busy()) return;
    game.play(sound::click);
    // Another icon's note must go first, or create_unless_exists would keep it. A second tap on
    // the same icon leaves its note as it is.
    if (auto* open = game.first<icon_note>(); open && !open->explains(icon)) open->destroy();
    game.create_unless_exists<icon_note>({}, icon, lines);
}

} // namespace dornwick
