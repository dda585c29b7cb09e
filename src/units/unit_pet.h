// The player's units on the field: they grow, wear a piece of equipment and a costume, and die into graves.
#pragma once

#include "units/unit.h"

namespace dornwick {

enum class mix_state : std::uint8_t { none, armed, too_young };

class unit_pet final : public unit {
public:
    unit_pet(species_id id, const species_row& species);

    void on_begin_step() override;
    void on_step() override;
    void on_tap() override;
    void on_double_tap() override;
    void draw(canvas& screen) const override;
    std::string label() const override;
    bool drawn() const override;
    double floor_gap() const override;
    void stand_on_floor() override;

    pet_record record() const;

    // The experience needed to pass its level.
    double lv_up() const;
    // Below both level caps. Only such a pet gains experience.
    bool can_grow() const;
    // At its species' maximum level, as mixing asks.
    bool full_grown() const;
    int leadership() const;

    std::optional<int> unit_costume() const { return unit_costume_; }
    void wear_costume(std::optional<int> costume);
    // Wears the costume that casts the skill books.
    bool is_leader() const;

    void equip(const item_record& piece);
    // Gives what it wears back as an item.
    void release_equip();
    // Does that and is gone at once, so that no save can hold both the pet and what it has become.
    void leave_party();

    double unit_exp = 0; // gathered within the current level
    mix_state mix = mix_state::none;

private:
    gauge_look gauge() const override;
    void take_offered_equipment();
    void level_up();
    void die();
    void offer_for_mixing();

    std::optional<int> unit_costume_;
    alarm mix_delay_{this}; // while it runs, taps leave `mix` alone
};

// A level-1 pet with a fresh grade. Every unit finds its own y.
unit_pet& create_unit_pet(game& game, species_id num, point at);
// A pet as it was kept, with full hit points. A level outside the experience table becomes the nearest within.
unit_pet& create_unit_pet(game& game, const pet_record& kept, point at);

// What a species costs of the party's leadership.
int get_point_cost(const species_row& species);

} // namespace dornwick
