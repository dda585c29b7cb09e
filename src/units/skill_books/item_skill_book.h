// Skill books: spells that the leader casts in a fight, and that the player sorts in the skill-book shop.
#pragma once

#include "core/draggable.h"

namespace dornwick {

// A book casts the attack kind whose row has the same id.
enum class skill_id : int {
    shining_wall = 1000093,
    heal,
    space_warp,
    mega_blaze,
    shining_spear,
    fireball,
    health_light,
    poison_spill,
    confusion_vortex,
};

constexpr bool is_skill(skill_id id) {
    return id >= skill_id::shining_wall && id <= skill_id::confusion_vortex;
}

// The shop's lock button derives from this. While one exists, books are shown for editing.
class skill_book_editor : public actor {
public:
    static constexpr int skill_book_num_max = 5; // open at once
    static constexpr int unlocked_frame = 0;
    static constexpr int locked_frame = 1;

    bool unlocked() const { return image_index == unlocked_frame; }
};

class item_skill_book final : public draggable {
public:
    static constexpr int highest_level = 10;
    static constexpr int open_frame = 0;
    static constexpr int closed_frame = 2;

    item_skill_book(skill_id num, int lv);

    void on_tap() override;
    void on_double_tap() override;
    void on_step() override;
    void draw(canvas& screen) const override;

    // Only open books take part in fights. The state is the frame, which is what save files hold.
    bool is_open() const { return image_index == open_frame; }
    void open() { image_index = open_frame; }
    void close() { image_index = closed_frame; }

    bool cooling_down() const { return cooldown_.running(); }
    // A half frame counts as a whole one.
    void cool_down(double frames);

    // Does nothing unless the book is open, locked and ready, and both a monster and the leader are there.
    void cast();

    const skill_id num;
    const int lv;
    const double delay; // the full cooldown in frames
    bool lock = true;   // ready for fights rather than being edited

private:
    bool editable() const;
    void describe();
    void clear_description();
    void draw_level(canvas& screen) const;
    void draw_shade(canvas& screen) const;

    alarm cooldown_{this};
    alarm description_{this, &item_skill_book::clear_description};
};

// Open, locked and ready to be cast.
item_skill_book& create_skill_book(game& game, skill_id num, int lv, point at);

} // namespace dornwick
