/*
 * Launches the game on a device that acts as its own banner service and records the calls it gets,
 * then checks the unit it was asked for and where the banner ended up. A first banner is created
 * on the plain stage, with no expectation beyond getting through it.
 */
#include "activities/village/banner.h"

#include "frame/launch.h"
#include "support/stage.h"

namespace dornwick {

namespace {

struct device_with_banners final : still_device, banner_service {
    banner_service* banners() override { return this; }
    void initialise(std::string_view unit_id) override { unit = unit_id; }
    // The size is reported as 280 by 120 only once a banner has been added, so the placement
    // expected below depends on add coming before size.
    void add(std::string_view /*unit_id*/, int /*kind*/) override { measures = {280, 120}; }
    point size() const override { return measures; }
    void move(point to) override { place = to; }

    std::string unit;
    point measures;
    point place;
};

} // namespace

TEST(banner, is_placed_by_its_size_and_needs_no_provider) {
    stage play;
    play.game().create<banner>();

    device_with_banners phone;
    launch({play.audio, play.server, phone, play.disk}, shipped_tables(), {.banner_id = "unit"}, 1)->create<banner>();
    EXPECT_EQ(phone.unit, "unit");
    EXPECT_EQ(phone.place, (point{600, 570}));
}

} // namespace dornwick
