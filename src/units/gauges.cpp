#include "units/gauges.h"

#include "core/fonts.h"
#include "core/game.h"
#include "units/buffs/buff.h"
#include "units/unit.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace dornwick {

namespace {

// Higher, a gauge would float away from its unit: behind such a crowd it is left out.
constexpr double most_lift = 32;
constexpr double gap = 1;

// Drawn over the other: at a lower depth, or the newer at one depth.
bool in_front(const unit* one, const unit* other) {
    return one->depth != other->depth ? one->depth < other->depth : one->id() > other->id();
}

bool in_one_column(const rect& one, const rect& other) {
    return one.left < other.right && other.left < one.right;
}

// The least lift that clears the gauges placed so far, unless that is too high.
std::optional<double> free_lift(const rect& area, const std::vector<rect>& placed) {
    std::vector<double> lifts{0};
    for (const rect& other : placed) {
        if (in_one_column(area, other)) lifts.push_back(area.bottom - other.top + gap);
    }
    std::ranges::sort(lifts);
    for (const double lift : lifts) {
        if (lift < 0 || lift > most_lift) continue;
        const rect raised = area.moved({0, -lift});
        if (std::ranges::none_of(placed, [&](const rect& other) { return raised.overlaps(other); })) return lift;
    }
    return std::nullopt;
}

// Where a unit's gauge stands when nobody is near.
rect gauge_area(const unit& over, canvas& screen) {
    const double top = over.y - over.origin().y;
    const point bar = info(spr::hp_stick).size;
    const double half_label = screen.text_width(over.label(), font_spr_base) / 2;
    const double label_middle = info(font_spr_base.glyphs).size.y / 2;
    rect area{std::min(over.x - bar.x / 2, over.x + label_shift - half_label), top - label_rise - label_middle,
              std::max(over.x + bar.x / 2, over.x + label_shift + half_label), top - bar_rise + bar.y};
    for (const auto& icon : over.buffs.row()) {
        const rect box = icon->box();
        area = {std::min(area.left, box.left), std::min(area.top, box.top), std::max(area.right, box.right),
                std::max(area.bottom, box.bottom)};
    }
    return area;
}

// Front first, each as low as it fits: nothing for one that is left out.
std::vector<std::optional<double>> gauge_lifts(const std::vector<rect>& areas) {
    std::vector<std::optional<double>> lifts;
    lifts.reserve(areas.size());
    std::vector<rect> placed;
    for (const rect& area : areas) {
        const auto lift = lifts.emplace_back(free_lift(area, placed));
        if (lift) placed.push_back(area.moved({0, -*lift}));
    }
    return lifts;
}

struct placed_gauge {
    const unit* over;
    double lift;
};

// The gauges that are drawn, and how high. Both layers work it out alike, so that icons and labels stay together.
std::vector<placed_gauge> placed_gauges(const game& game, canvas& screen) {
    std::vector<const unit*> crowd;
    for (const unit& each : game.all<unit>()) {
        if (each.drawn()) crowd.push_back(&each);
    }
    std::ranges::sort(crowd, in_front);
    std::vector<rect> areas;
    areas.reserve(crowd.size());
    for (const unit* each : crowd) areas.push_back(gauge_area(*each, screen));
    const auto lifts = gauge_lifts(areas);
    std::vector<placed_gauge> placed;
    placed.reserve(crowd.size());
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        if (lifts[i]) placed.push_back({crowd[i], *lifts[i]});
    }
    return placed;
}

} // namespace

void gauges::draw(canvas& screen) const {
    for (const auto& [over, lift] : placed_gauges(game(), screen)) over->draw_gauge(screen, lift);
}

void gauge_icons::draw(canvas& screen) const {
    for (const auto& [over, lift] : placed_gauges(game(), screen)) over->draw_buff_icons(screen, lift);
}

} // namespace dornwick
