/*
 * Turns a picture's name or a given topic into text keys and asks the player through the message
 * box.
 */
#include "items/shop/shop_display.h"

#include "core/game.h"

namespace dornwick {

std::string shop_display::type_name() const {
    // A picture named spr_shop_box gives shop_box; the four characters are cut off whatever they
    // are.
    constexpr std::string_view prefix = "spr_";
    return std::string{info(sprite).name.substr(prefix.size())};
}

void shop_display::offer(message id, std::string_view topic, const std::string& figure) {
    const auto& texts = game().texts;
    const std::string stem{topic};
    game().play(sound::click);
    game().m_s(id, {texts.shop(stem + "_title"), texts.shop(stem + "_guide") + figure, texts.shop("shop_box_ok"),
                    texts.shop("shop_box_no")});
}

} // namespace dornwick
