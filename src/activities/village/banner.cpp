/*
 * Sets up the device's advertising banner on creation and places it by shares of the display space
 * left over, or does nothing without a provider.
 */
#include "activities/village/banner.h"

#include "core/game.h"

namespace dornwick {

void banner::on_create() {
    constexpr int banner_kind = 1;
    banner_service* provider = game().ports.device.banners();
    if (!provider) return;
    provider->initialise(game().settings.banner_id);
    provider->add(game().settings.banner_id, banner_kind);
    const point spare = game().ports.device.display_size() - provider->size();
    provider->move({spare.x * 0.6, spare.y * 0.95});
}

} // namespace dornwick
