// The help screen: a menu of twenty topics, each with a page of its own.
#pragma once

#include "core/popup.h"

#include <optional>

namespace dornwick {

// Laid out for the field, where the settings menu is:  game.create<guide_icon1>()
class guide_icon1 final : public parent_ui {
public:
    guide_icon1();

    void on_press(point at) override;
    void draw(canvas& screen) const override;

    std::optional<int> guide_num; // the topic whose page is open, from 1

private:
    void draw_menu(canvas& screen) const;
    void draw_page(canvas& screen, int topic) const;
};

} // namespace dornwick
