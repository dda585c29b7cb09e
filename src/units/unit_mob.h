// The enemy's units. They live in the room that made them and pay in loot and experience when they die.
#pragma once

#include "units/unit.h"

namespace dornwick {

class unit_mob final : public unit {
public:
    unit_mob(species_id id, const species_row& species);

    void on_step() override;
    void draw(canvas& screen) const override;
    std::string label() const override;

    double unit_get_exp; // shared among the pets
    whole unit_get_gold; // the least of a gold drop

private:
    gauge_look gauge() const override;
};

// At its species' maximum level. The spawner may change its level, worth and speed before its first step.
unit_mob& create_unit_mob(game& game, species_id num, point at);
// Puts their boss items on the bosses. To be called after a spawn, before the newcomers' first step.
void m_item_system(game& game);

double get_point_exp(const species_row& species);
whole get_point_gold(const species_row& species);

} // namespace dornwick
