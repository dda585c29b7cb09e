// The one modal box through which the game asks and tells. game::m_s() opens it.
#pragma once

#include "core/message.h"
#include "core/popup.h"

namespace dornwick {

// The box and its buttons are laid out for the usual view, and grow with the title room's.
class message_box_piece : public parent_ui {
protected:
    void place(spr picture, point in_view, int at_depth, double opacity);
    point in_room(point in_view) const;
    double zoom() const { return image_scale.x; }
};

class text_box_background final : public message_box_piece {
public:
    void on_create() override;
    void draw(canvas& screen) const override;

private:
    dialog words_;
};

class message_box_button : public message_box_piece {
public:
    explicit message_box_button(std::string label) : label_(std::move(label)) {}

    void draw(canvas& screen) const override;

private:
    std::string label_;
};

class text_box_ok_background final : public message_box_button {
public:
    using message_box_button::message_box_button;

    // Where it stands in the view. Actions put here what has no place of its own.
    static constexpr point place_in_view{115, 119};

    void on_create() override;
    void on_tap() override;
};

class text_box_no_background final : public message_box_button {
public:
    using message_box_button::message_box_button;

    void on_create() override;
    void on_tap() override;
    void on_step() override;

private:
    point opened_in_view_;
};

} // namespace dornwick
