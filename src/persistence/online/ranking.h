// The daily DPS ranking: its icon, which first asks for a nickname, and its window.
#pragma once

#include "core/popup.h"
#include "persistence/online/gated_icon.h"
#include "persistence/online/ranking_board.h"

namespace dornwick {

class ranking_icon final : public gated_icon<> {
public:
    ranking_icon() : gated_icon(spr::ranking_icon) {}

    void on_prompt(request_id prompt, const std::string& typed) override;

    std::string nn_var; // the nickname that waits to be confirmed

private:
    void open_feature() override;

    request_id asked_{};
};

// What OK does when the icon has asked about a nickname.
void confirm_nickname(game& game);

// Exchanges the player's score with the server once a day, and shows the board of that exchange for the rest of it.
class ranking_system final : public parent_ui {
public:
    ranking_system();

    void on_create() override;
    void on_http(const http_answer& answer) override;
    void draw(canvas& screen) const override;

    std::span<const ranking_record> shown_rows() const;

private:
    void exchange();
    void upload(std::span<const ranking_record> rows);
    void draw_row(canvas& screen, double top, const std::array<std::string, 4>& cells, tint paint) const;

    ranking_record own_;
    ranking_board board_;
    request_id board_request_{};
    ranking_board received_;
    alarm exchange_due_{this, &ranking_system::exchange};
};

} // namespace dornwick
