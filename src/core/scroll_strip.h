// A window over a row of equal cells that the player drags, flings and taps.
#pragma once

#include "core/actor.h"

#include <optional>

namespace dornwick {

struct strip_layout {
    rect window; // the first cell starts in its corner
    point cell;
    double draw_gap = 0;
};

// Where the costume shop and the making bench show their cards.
constexpr strip_layout card_strip{.window = {40, 22, 280, 58}, .cell = {30, 36}};

class scroll_strip : public actor {
public:
    void on_press(point at) override;
    void on_step() override;
    void on_end_step() override;

    // Goes back to the start of a new row, whose cells are the frames of the sheet.
    void show(spr sheet, int cells);
    // The cell tapped since this was last asked, counted from 1. It may lie beyond the end of the row.
    std::optional<int> take_tapped_cell();
    // 0 at the start of the row, lower further on.
    double pos_x() const { return pos_x_; }

protected:
    // The axis is a step of length 1 along the row.
    scroll_strip(const strip_layout& layout, point axis);

    rect cell_area(int index) const;
    void draw_cell(canvas& screen, int index) const;

    strip_layout layout_;
    spr draw_spr_ = no_sprite;
    double check_pre_x_ = 0; // where the last press was
    double slip_speed_ = 0;

private:
    double along(point p) const { return p.x * axis_.x + p.y * axis_.y; }
    double pitch() const { return along(layout_.cell) + layout_.draw_gap; }
    void scroll_to(double offset);
    void follow(double finger);
    void let_go(double finger);

    point axis_;
    double drag_max_ = 0; // the length of the whole row
    double pos_x_ = 0;
    double total_x_ = 0; // the offset from which a drag starts
    double last_held_ = 0;
    int drag_time_ = 0;
    bool grabbed_ = false; // the last press was inside the window
    bool may_tap_ = false; // and no popup was open
    std::optional<int> tapped_;
};

class scroll_x final : public scroll_strip {
public:
    explicit scroll_x(const strip_layout& layout) : scroll_strip(layout, {1, 0}) {}

    void draw(canvas& screen) const override;
};

// The upright twin, a prototype that still shows its slots and its figures.
class scroll_y final : public scroll_strip {
public:
    explicit scroll_y(const strip_layout& layout) : scroll_strip(layout, {0, 1}) {}

    void draw(canvas& screen) const override;
};

} // namespace dornwick
