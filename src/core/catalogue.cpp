/*
 * Looks up texts by section and key, and builds a dialog from four keys with a common stem.
 */
#include "core/catalogue.h"

#include "engine/ini.h"

namespace dornwick {

dialog catalogue::topic(std::string_view name) const {
    const std::string stem{name};
    return {basics(stem + "_title"), basics(stem + "_guide"), basics(stem + "_ok"), basics(stem + "_no")};
}

std::string catalogue::read(std::string_view section, std::string_view key) const {
    // A default-made catalogue holds no texts.
    return texts_ ? texts_->text(section, key) : std::string{};
}

} // namespace dornwick
