// The one controller of the game, seen as the home icon. It also draws the experience bar and carries out what the
// player has confirmed once no save is near.
#pragma once

#include "core/controller.h"

namespace dornwick {

class system final : public controller {
public:
    enum class errand : std::uint8_t { quit, board_page, board_events };

    system();

    void on_tap() override;
    void on_step() override;
    void draw(canvas& screen) const override;

    // Replaces an errand that is still waiting.
    void run_later(errand confirmed);

private:
    bool leads_home() const;
    void run_errand();

    errand errand_ = errand::quit;
    alarm errand_due_{this, &system::run_errand};
};

} // namespace dornwick
