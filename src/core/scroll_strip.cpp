/*
 * Moves a row of cells under a window as the player drags it, and reports taps. on_press() notes
 * where the finger went down, on_step() follows it or lets the row glide, and on_end_step() turns
 * a release close to the press into a tapped cell, which take_tapped_cell() hands out once. Points
 * are reduced to one number along the axis, so the same code serves both directions.
 */
#include "core/scroll_strip.h"

#include "core/fonts.h"
#include "core/game.h"

#include <algorithm>
#include <cmath>

namespace dornwick {

namespace {

constexpr double click_range = 3;   // a release nearer to its press than this is a tap
constexpr double drag_drop_max = 1; // a finger that leaves faster than this flings
constexpr double slip_speed_sens = 0.5;
constexpr double slip_friction = 1.15;

} // namespace

scroll_strip::scroll_strip(const strip_layout& layout, point axis) : layout_(layout), axis_(axis) {
    depth = -1;
}

void scroll_strip::show(spr sheet, int cells) {
    draw_spr_ = sheet;
    drag_max_ = cells * pitch();
    pos_x_ = total_x_ = 0;
}

std::optional<int> scroll_strip::take_tapped_cell() {
    return std::exchange(tapped_, std::nullopt);
}

void scroll_strip::on_press(point at) {
    check_pre_x_ = along(at);
    drag_time_ = 0;
    slip_speed_ = 0;
    grabbed_ = layout_.window.grown(tolerance).contains(at); // all four edges count
    // The owner hears of a tap only after the release, when a popup that the press has closed is long gone.
    may_tap_ = grabbed_ && !game().popup_open();
}

void scroll_strip::on_step() {
    if (!grabbed_) return;
    const auto& finger = game().pointer();
    if (finger.held) return follow(along(finger.at));
    if (finger.released) let_go(along(finger.at));
    slip_speed_ /= slip_friction;
    scroll_to(pos_x_ + slip_speed_);
    total_x_ = pos_x_;
}

void scroll_strip::on_end_step() {
    const auto& finger = game().pointer();
    if (!finger.released || !may_tap_ || std::abs(along(finger.at) - check_pre_x_) >= click_range) return;
    // With pos_x_ at -60, a pitch of 30 and a finger 25 into the window this is 85, which gives
    // cell 3. It can be negative in the tolerance before the window, where the cast would cut -0.1
    // to 0 and report cell 1.
    const double into_row = along(finger.at - layout_.window.corner()) - pos_x_;
    if (into_row >= 0) tapped_ = static_cast<int>(into_row / pitch()) + 1;
}

void scroll_strip::scroll_to(double offset) {
    const double draw_length = along(layout_.window.size());
    // The inner min holds a row shorter than its window at 0 and keeps the bounds in the order
    // std::clamp requires. Ten cells of 30 in a window of 240 can go down to -60.
    pos_x_ = std::clamp(offset, std::min(0.0, draw_length - drag_max_), 0.0);
}

void scroll_strip::follow(double finger) {
    scroll_to(total_x_ + finger - check_pre_x_);
    ++drag_time_;
    last_held_ = finger;
}

void scroll_strip::let_go(double finger) {
    // Without a held step there is no drag to average, and the division below would be by zero.
    if (drag_time_ == 0 || std::abs(finger - last_held_) <= drag_drop_max) return;
    // A drag from 100 to 68 over 6 held steps gives -32 / 6 / 0.5, about -10.7 a step before
    // friction.
    slip_speed_ = (finger - check_pre_x_) / drag_time_ / slip_speed_sens;
}

rect scroll_strip::cell_area(int index) const {
    return rect::at(layout_.window.corner() + axis_ * (index * pitch() + pos_x_), layout_.cell);
}

void scroll_strip::draw_cell(canvas& screen, int index) const {
    const rect cell = cell_area(index);
    const rect shown = cell.clipped(layout_.window);
    if (!shown.empty()) screen.sprite_part(draw_spr_, index, shown.moved(cell.corner() * -1), shown.corner());
}

void scroll_x::draw(canvas& screen) const {
    for (int index = 0; index < info(draw_spr_).frames; ++index) draw_cell(screen, index);
}

void scroll_y::draw(canvas& screen) const {
    constexpr int slots = 100;
    for (int index = 0; index < slots; ++index) {
        rect slot = cell_area(index);
        // Stretched over the gap so that neighbouring outlines meet.
        slot.bottom += layout_.draw_gap;
        screen.outline(slot, red);
        draw_cell(screen, index);
    }
    constexpr text_style figures = centred(font2, black, 0.5);
    screen.text({60, 80}, "speed:" + to_text(slip_speed_), figures);
    screen.text({60, 90}, "pos_x:" + to_text(pos_x()), figures);
    screen.text({60, 100}, "pre_x:" + to_text(check_pre_x_), figures);
}

} // namespace dornwick
