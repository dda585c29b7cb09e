// The texts of the chosen language, by section and key. A key that it lacks reads as the empty text.
#pragma once

#include "core/message.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class ini;
}

namespace dornwick {

class catalogue {
public:
    catalogue() = default;
    explicit catalogue(std::shared_ptr<const engine::ini> texts) : texts_(std::move(texts)) {}

    std::string basics(std::string_view key) const { return read("basics_massage", key); }
    std::string shop(std::string_view key) const { return read("shop_massage", key); }
    std::string skill(std::string_view key) const { return read("skill_massage", key); }
    std::string quest(std::string_view key) const { return read("quest_massage", key); }
    std::string guide(std::string_view key) const { return read("guide_massage", key); }
    std::string item(std::string_view key) const { return read("item_massage", key); }

    // The four basic texts <name>_title, <name>_guide, <name>_ok and <name>_no.
    dialog topic(std::string_view name) const;

private:
    std::string read(std::string_view section, std::string_view key) const;

    std::shared_ptr<const engine::ini> texts_;
};

} // namespace dornwick
