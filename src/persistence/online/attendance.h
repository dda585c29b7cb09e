// The attendance sheet, with one reward for each day of a month on which the player comes, and the book that opens it.
#pragma once

#include "core/popup.h"
#include "persistence/online/gated_icon.h"

namespace dornwick {

class attendance_book final : public gated_icon<> {
public:
    attendance_book() : gated_icon(spr::attendance_book) {}

private:
    void open_feature() override;
};

class attendance final : public parent_ui {
public:
    attendance();

    void on_create() override;
    void on_tap() override;
    void draw(canvas& screen) const override;

private:
    void check_in();
    void claim(int cell);
    void draw_cell(canvas& screen, int cell) const;

    alarm date_on_{this}; // while it runs, the time of the last claim is shown
};

} // namespace dornwick
