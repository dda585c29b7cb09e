// The upgrade panel: it gambles stones on a piece's strengthen level, or a twin of the piece on its level.
#pragma once

#include "core/actor.h"
#include "items/get_item.h"
#include "items/upgrade.h"

#include <optional>

namespace dornwick {

// Exists exactly while a try runs.
class item_strengthen_effect final : public actor {
public:
    item_strengthen_effect() {
        sprite = spr::item_strengthen_effect;
        image_speed = 0.6;
        depth = -950;
    }
};

// Left by the press that closes the panel until the frame of the next press ends, or no press can pair with it any
// more, so that a double tap begun on the close button doesn't use the item that the closing uncovered.
class item_upgrade_closed final : public actor {
public:
    void on_create() override;
    void on_end_step() override;

private:
    std::int64_t closed_in_frame_ = 0;
};

// Not a popup: items stay in reach while it is open. Its slots only point at items, which stay where they are left.
class item_upgrade_system final : public actor {
public:
    item_upgrade_system();

    void on_press(point at) override;
    void on_step() override;
    void draw(canvas& screen) const override;
    // On its start or close button.
    bool on_button(point at) const;

    handle<get_item> upgrade_item;
    handle<get_item> upgrade_material;

private:
    void follow_finger();
    void offer_slots(get_item& dragged);
    void start();
    void finish();
    void gamble();
    std::optional<upgrade_status> refusal() const;
    void show(upgrade_status status);
    void draw_preview(canvas& screen) const;

    std::optional<point> grip_; // while the panel itself is dragged
    handle<item_strengthen_effect> effect_;
    alarm try_{this, &item_upgrade_system::finish};
};

} // namespace dornwick
