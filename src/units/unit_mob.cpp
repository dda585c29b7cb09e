/*
 * Prices, equips and removes monsters. The constructor derives level, experience and gold from the
 * species, and the first step works out the stats from that level. Once the shared step leaves no
 * hit points, the monster is destroyed and pays out loot and experience.
 */
#include "units/unit_mob.h"

#include "core/game.h"
#include "core/tables.h"
#include "units/effects.h"
#include "units/experience.h"
#include "units/monster_loot.h"

namespace dornwick {

namespace {

constexpr colour label_red{255, 120, 120}; // a pure red drowns in the font's dark outline
constexpr std::array<int, element_count> gold_per_level_by_element{1, 1, 1, 1, 2, 3, 4, 5};

} // namespace

double get_point_exp(const species_row& species) {
    return species.max_lv * (is_boss(species.type) ? 1000 : 10);
}

whole get_point_gold(const species_row& species) {
    const whole level = species.max_lv;
    // The element's place in its enum picks the factor: a maximum level of 20 gives 100 gold for
    // the last element, 200 for a boss and 1 for other types.
    if (const auto of = element_of(species.type))
        return level * gold_per_level_by_element[static_cast<std::size_t>(*of)];
    return is_boss(species.type) ? level * 10 : 1;
}

unit_mob& create_unit_mob(game& game, species_id num, point at) {
    return game.create<unit_mob>(at, num, game.tables.table_unit[num]);
}

void m_item_system(game& game) {
    for (auto& monster : game.all<unit_mob>()) {
        const auto worn = boss_item_of(monster.num);
        if (!worn) continue;
        // Nothing here asks for new totals; the refresh in a newcomer's first step takes the item
        // in.
        monster.item_equip = item_record{*worn};
        monster.unit_equip = flat_stats(game.tables.table_item[*worn]);
    }
}

unit_mob::unit_mob(species_id id, const species_row& species)
    : unit(id, species, side::monsters), unit_get_exp(get_point_exp(species)), unit_get_gold(get_point_gold(species)) {
    depth = -810;
    unit_lv = species.max_lv;
}

void unit_mob::on_step() {
    unit::on_step();
    if (hp > 0) return;
    hp = 0;
    // drop_loot still reads the monster afterwards, so the object has to outlive this call.
    destroy();
    game().create<dead>(position(), depth);
    drop_loot(*this);
    share_kill_experience(game(), unit_get_exp);
}

void unit_mob::draw(canvas& screen) const {
    draw_body(screen);
}

unit::gauge_look unit_mob::gauge() const {
    return {bar::monster, label_red};
}

std::string unit_mob::label() const {
    return "lv" + std::to_string(unit_lv);
}

} // namespace dornwick
