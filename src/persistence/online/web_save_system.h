// Sends the day's copy of the save to the server, and brings it back into tumbal_save1 for the title's hidden load.
#pragma once

#include "core/actor.h"
#include "persistence/online/cloud_copy.h"

namespace dornwick {

// Exactly one exists from the first entry to the village on. It never touches the game being played.
class web_save_system final : public actor {
public:
    web_save_system();

    void on_http(const http_answer& answer) override;
    void on_step() override;
    void on_end_step() override;
    void draw(canvas& screen) const override;

    bool shows_band() const { return draw_on_.running(); }

    bool download_requested = false;

private:
    struct download {
        request_id request{};
        std::optional<category_records> records{};
    };

    void upload();
    void assemble();
    void write_restored();

    std::array<download, category_count> downloads_;
    save_contents restored_;
    alarm write_due_{this, &web_save_system::write_restored};
    alarm draw_on_{this};
};

} // namespace dornwick
