#include "drive/report.h"

#include "core/game.h"
#include "core/popup.h"

namespace dornwick {

namespace {

template <class Family>
bool is_a(const instance& each) {
    return dynamic_cast<const Family*>(&each) != nullptr;
}

struct family {
    std::string_view name;
    bool (*includes)(const instance&);
};

constexpr auto families = std::to_array<family>({
    {"parent_ui", is_a<parent_ui>},
});

bool answers_to(const instance& each, std::string_view type) {
    const auto* named = std::ranges::find(families, type, &family::name);
    return named != families.end() ? named->includes(each) : each.type_name() == type;
}

// Whole numbers go without a decimal point.
json number(double value) {
    const whole nearest = to_whole(value);
    return static_cast<double>(nearest) == value ? json(nearest) : json(value);
}

json describe(const instance& each) {
    const rect box = each.box();
    return {{"type", each.type_name()},
            {"id", each.id()},
            {"x", number(each.x)},
            {"y", number(each.y)},
            {"box", {number(box.left), number(box.top), number(box.right), number(box.bottom)}}};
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
            {"vars", json::object()}};
}

json report_instances(const game& played, std::string_view type) {
    json listed = json::array();
    for (const auto& each : played.all<actor>()) {
        if (answers_to(each, type)) listed.push_back(describe(each));
    }
    return listed;
}

} // namespace dornwick
