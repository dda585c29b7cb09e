/*
 * Sells souls and their levels in two stages. A tap marks the button as offered and opens a box
 * with the fitting text; buy_soul then has the marked button sell. The sale looks up the owned
 * soul and its price again rather than relying on the text shown.
 */
#include "units/souls/soul_shop.h"

#include "core/game.h"
#include "items/shop/item_box_floor.h"

#include <cmath>

namespace dornwick {

namespace {

constexpr whole soul_price = 500;

whole upgrade_price(const parent_soul& soul) {
    // Level 1 costs 500 * 1.5 = 750 to raise, level 2 costs 1125.
    return to_whole(soul_price * std::pow(1.5, soul.soul_lv));
}

bool at_highest_level(const parent_soul& soul) {
    return soul.soul_lv >= parent_soul::soul_lv_max;
}

// The texts differ for a soul not owned, one at the highest level and one that can still rise; a
// null pointer means not owned.
dialog offer_for(const catalogue& texts, const std::string& topic, const parent_soul* owned) {
    const std::string title = texts.shop(topic + "_title");
    const std::string no = texts.shop("shop_soul_no");
    if (!owned) {
        return {title, texts.shop(topic + "_guide3") + std::to_string(soul_price), texts.shop("shop_soul_ok3"), no};
    }
    const std::string title_with_level = title + " Lv" + std::to_string(owned->soul_lv);
    if (at_highest_level(*owned)) {
        return {title_with_level, texts.shop(topic + "_guide2"), texts.shop("shop_soul_ok2"), no};
    }
    return {title_with_level, texts.shop(topic + "_guide") + std::to_string(upgrade_price(*owned)),
            texts.shop("shop_soul_ok"), no};
}

} // namespace

parent_shop_soul::parent_shop_soul(soul_kind kind, spr picture) : kind_(kind) {
    sprite = picture;
    image_speed = 0.4;
}

void parent_shop_soul::on_tap() {
    if (game().popup_open()) return;
    // Writing to all buttons clears the earlier mark, so buy_soul finds one offer at most.
    for (auto& button : game().all<parent_shop_soul>()) button.offered_ = &button == this;
    game().m_s(message::buy_soul, offer_for(game().texts, type_name(), owned_soul()));
}

void parent_shop_soul::sell() {
    auto& gold = game().state.gold;
    if (parent_soul* owned = owned_soul()) {
        // The level is tested before pay, so a soul at the top takes no gold.
        if (!at_highest_level(*owned) && pay(gold, upgrade_price(*owned))) ++owned->soul_lv;
    } else if (pay(gold, soul_price)) {
        // Reached only after payment and only if this kind is not owned. Souls of other kinds go
        // with their levels, and the new one starts at level 1.
        game().destroy_all<parent_soul>();
        game().create<parent_soul>({x, y + 40}, kind_);
    }
}

parent_soul* parent_shop_soul::owned_soul() {
    // Null also when the player owns a soul of another kind.
    return game().all<parent_soul>().find([&](const parent_soul& soul) { return soul.kind == kind_; });
}

void shelve_souls(game& game) {
    game.create<parent_shop_soul>({15, 68}, soul_kind::healing, spr::shop_soul2);
    game.create<parent_shop_soul>({37, 68}, soul_kind::defence, spr::shop_soul4);
    game.create<parent_shop_soul>({59, 68}, soul_kind::attack, spr::shop_soul5);
    game.create<parent_shop_soul>({81, 68}, soul_kind::skill, spr::shop_soul6);
    game.create<item_box_floor>({79, 82});
    game.create<item_box_floor>({242, 82});
}

void buy_soul(game& game) {
    for (auto& button : game.all<parent_shop_soul>()) {
        if (button.offered()) button.sell();
    }
    game.play(sound::click);
}

} // namespace dornwick
