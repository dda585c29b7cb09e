/*
 * Reads a game, without changing it, into JSON. The state is a fixed set of facts with the
 * variables nested under "vars", so a variable's name can't clash with the other keys. A list is
 * made by going through the actors, keeping those that answer to the wanted name and describing
 * each one: first where it stands, then its saved fields, then the totals if it is a unit. Reals
 * are passed through one function, so that whole values look alike everywhere.
 */
#include "drive/report.h"

#include "activities/village/crop.h"
#include "core/game.h"
#include "core/popup.h"
#include "items/shop/goods.h"
#include "persistence/contents.h"
#include "units/attacks/parent_attack.h"
#include "units/souls/soul.h"
#include "units/souls/soul_shop.h"
#include "units/unit.h"

namespace dornwick {

namespace {

// The cast also succeeds for classes derived from Family, which a comparison of type names would
// miss. Each use gives a plain function that the table below can point to.
template <class Family>
bool is_a(const instance& each) {
    return dynamic_cast<const Family*>(&each) != nullptr;
}

struct named_family {
    std::string_view name;
    bool (*includes)(const instance&);
};

constexpr auto families = std::to_array<named_family>({
    {"unit", is_a<unit>},
    {"parent_ui", is_a<parent_ui>},
    {"parent_attack", is_a<parent_attack>},
    {"parent_soul", is_a<parent_soul>},
    {"parent_crop", is_a<parent_crop>},
    {"parent_shop_item", is_a<parent_shop_item>},
    {"parent_shop_soul", is_a<parent_shop_soul>},
});

bool answers_to(const instance& each, std::string_view type) {
    const auto* named = std::ranges::find(families, type, &named_family::name);
    // A name in the table is tested by class, and any other must equal the type name exactly. An
    // unknown name fits nothing, so it leads to an empty list and not to an error.
    return named != families.end() ? named->includes(each) : each.type_name() == type;
}

// Whole numbers go without a decimal point.
json number(double value) {
    // The value is turned to a whole and back: 3.0 survives and is written as 3, while 2.5 comes
    // back changed and stays a real.
    const whole nearest = to_whole(value);
    return static_cast<double>(nearest) == value ? json(nearest) : json(value);
}

json describe(const saved_fields& fields) {
    json told = json::object();
    for (const auto& [key, value] : fields) {
        // A field holds either a real or a string. Were a third kind added, std::get would throw
        // here.
        const auto* real = std::get_if<double>(&value);
        told[key] = real ? number(*real) : json(std::get<std::string>(value));
    }
    return told;
}

json describe_unit(const unit& fighter) {
    const stat_set& total = fighter.total;
    return {{"num", fighter.num},
            {"unit_lv", fighter.unit_lv},
            {"hp", number(fighter.hp)},
            {"unit_hp_max_total", number(total[stat::hp])},
            {"unit_dmg_total", number(total[stat::dmg])},
            {"unit_def_total", number(total[stat::def])},
            {"unit_dec_total", number(total[stat::dec])},
            {"unit_dis_total", number(total[stat::dis])},
            {"unit_skill_rate_total", number(total.skill_rate)},
            {"unit_skill_rate2_total", number(total.skill_rate2)}};
}

json describe(const instance& each) {
    const rect box = each.box();
    // The JSON type keeps keys in the order they are added, so these come first in each
    // description. The box is given as left, top, right, bottom.
    json told = {{"type", each.type_name()},
                 {"id", each.id()},
                 {"x", number(each.x)},
                 {"y", number(each.y)},
                 {"box", {number(box.left), number(box.top), number(box.right), number(box.bottom)}}};
    const json saved = describe(saved_fields_of(each));
    // emplace leaves a key alone if it is already there, so a saved "x" can't replace the one
    // above.
    for (const auto& [key, value] : saved.items()) told.emplace(key, json(value)); // its place is where it stands now
    // update does overwrite, unlike emplace, so for a unit these live figures win over saved
    // fields of the same name.
    if (const auto* fighter = dynamic_cast<const unit*>(&each)) told.update(describe_unit(*fighter));
    return told;
}

} // namespace

json report_state(const game& played) {
    return {{"frame", played.frame()},
            {"room", name_of(played.room())},
            {"view", {number(played.view.x), number(played.view.y)}},
            {"popup", played.popup_open()},
            {"prompt", played.prompt().has_value()},
            {"ended", played.ended()},
            {"imf", static_cast<int>(played.imf)},
            {"ims", played.asked.ims},
            {"ims2", played.asked.ims2},
            {"ims_ok", played.asked.ims_ok},
            {"ims_no", played.asked.ims_no},
            {"vars", describe(variables_in_memory(played.state))}};
}

json report_instances(const game& played, std::string_view type) {
    // Begun as an array so that a search without a find gives [], where a default json would give
    // null.
    json listed = json::array();
    for (const auto& each : played.all<actor>()) {
        if (answers_to(each, type)) listed.push_back(describe(each));
    }
    return listed;
}

} // namespace dornwick
