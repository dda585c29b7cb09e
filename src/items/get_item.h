// What the player holds: one stack of an item, or one piece of equipment.
#pragma once

#include "core/draggable.h"
#include "core/records.h"

namespace dornwick {

// Complete from the moment it is made:  game.create<get_item>(place, item_record{item::leather}, 12)
// A new stack absorbs the one already held and takes its place; equipment without a bonus rolls its grade.
class get_item final : public draggable, public item_record {
public:
    explicit get_item(const item_record& record, whole count = 1);

    void on_create() override;
    void on_tap() override;
    void on_double_tap() override;
    void on_step() override;
    void draw(canvas& screen) const override;

    const item_record& record() const { return *this; }
    bool is_equipment() const { return type_num == item_kind::equipment; }
    bool is_egg() const { return type_num == item_kind::egg; }
    // Its half of its page is on view. Nothing can be done with an item that is not shown.
    bool shown() const;
    // It has lain there long enough for a dragged sell bin to sweep it up.
    bool item_destroy_on() const;

    // Removes the stack when it holds no more than that.
    void take(whole count = 1);
    using draggable::give_way_to;

    const item_kind type_num;
    whole item_num;
    handle<actor> item_active; // the marker of an armed stone

private:
    void absorb_held_stack();
    double page() const;

    std::int64_t made_in_frame_ = 0;
};

// The one stack of an id, or the oldest such piece of equipment; null when the player has none.
get_item* find_item(game& game, item_id id);
const get_item* find_item(const game& game, item_id id);
// How many that stack holds; 0 without one.
whole count_held(const game& game, item_id id);

} // namespace dornwick
