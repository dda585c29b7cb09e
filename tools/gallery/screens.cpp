/*
 * Plays through the game by taps and saves pictures of its screens on the way. Each series gets a
 * fresh game: the first minutes begin with nothing, and the others begin in a village stocked by
 * give_belongings and give_party. Quiet screens are shot once things have settled, while fights
 * are sampled every few frames and the best picture is kept. Many taps rely on what belongings.cpp
 * put in place, so the two must be changed together.
 */
#include "activities/fishing/fishing_control.h"
#include "activities/hunting/boost_panel.h"
#include "activities/hunting/element_locks.h"
#include "activities/hunting/field.h"
#include "activities/hunting/tile_strip.h"
#include "activities/quests/quest_giver.h"
#include "activities/village/status_bar.h"
#include "activities/zones/training.h"
#include "activities/zones/zone_dresser.h"
#include "core/fade.h"
#include "core/tables.h"
#include "frame/settings/drop_down.h"
#include "frame/title/start_buttons.h"
#include "gallery/belongings.h"
#include "gallery/pictures.h"
#include "gallery/studio.h"
#include "items/get_item.h"
#include "items/item_room_change.h"
#include "items/item_upgrade_system.h"
#include "items/shop/browser.h"
#include "items/shop/goods.h"
#include "items/shop/skill_book_shop.h"
#include "persistence/online/attendance.h"
#include "persistence/online/ranking.h"
#include "units/attacks/parent_attack.h"
#include "units/attacks/point_text.h"
#include "units/unit_mob.h"
#include "units/unit_pet.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace dornwick {

namespace {

using party = std::vector<int>; // the numbers of its species

// The widgets of the top bar that turn the village's pages.
constexpr point to_eggs{9, 10};
constexpr point to_items{136, 10};
constexpr point to_pets{198, 10};

// Laid out eight to a column by shoot_village; must match the number of topics that the help
// shows.
constexpr int help_topics = 20;
constexpr int fight_frames = 240;
constexpr int crowd_frames = 150;

constexpr int horde_size = 25; // as in the heaviest fight

// Much is going on, and the fighters don't hide one another.
double liveliness(const game& game) {
    // Each pair is counted from both sides, by each one's own width. Six units, one pair of them
    // half a width apart, give a crowding of 1; with three attacks and five numbers afloat the
    // score is 3 + 2 + 6 - 2 = 9. The caps keep a burst of effects from outweighing the penalty
    // for a heap.
    double crowding = 0;
    for (const unit& one : game.all<unit>()) {
        for (const unit& other : game.all<unit>()) {
            if (&one != &other) crowding += std::max(0.0, 1 - std::abs(one.x - other.x) / one.size().x);
        }
    }
    return std::min(game.count<parent_attack>(), 3) + std::min(game.count<point_text>(), 2) + game.count<unit>() -
           2 * crowding;
}

class lived_in : public studio {
public:
    // The village is entered first so that the belongings and the party are created in it, and
    // once more so that the pictures start from a room entered with all of them present.
    lived_in(const tables& data, photographer& camera, const party& pets = {6, 20, 29, 65}) : studio(data, camera) {
        enter(room_id::village);
        give_belongings(game());
        give_party(game(), pets);
        enter(room_id::village);
    }

    // The top bar shows a pet's numbers once it has been tapped.
    studio& inspect_a_pet() { return tap(the<unit_pet>()); }

    // Goes by way of the waiting room, then gives the fade four frames to begin before waiting for
    // its end; without them the wait could be over before the curtain exists. It returns a plain
    // studio, so shoot_fight can't be chained to it and needs a call of its own.
    studio& visit(zone place) {
        enter(room_id::waiting_shop);
        enter_zone(game(), place);
        return step(4).step_until([&] { return !game().exists<curtain>(); }).step(20);
    }

    // Watches for a few seconds and keeps the best moment.
    void shoot_fight(const std::string& name) {
        // The watch starts at the first attack, so the frames aren't spent on the approach.
        inspect_a_pet().step_until([&] { return game().exists<parent_attack>(); });
        double best = std::numeric_limits<double>::lowest();
        // Takes a look every third frame, 80 at most, and stops early when the fight ends. The
        // first look beats the lowest double, so there is a picture unless the fight is over at
        // once. Each better moment is saved under the same name as it comes, because the game
        // can't be wound back to it.
        for (int frame = 0; frame < fight_frames && fight_is_on(game()); frame += 3, step(3)) {
            const double now = liveliness(game());
            if (now <= best) continue;
            best = now;
            shoot(name);
        }
    }
};

void shoot_first_minutes(studio play) {
    play.step(55).shoot("logo");
    play.step_until([&] { return !play.game().exists<curtain>(); });
    // The button fades in; the picture waits until it is fully opaque.
    play.step_until([&] { return play.the<new_>().image_alpha >= 1; }).shoot("title");
    play.tap(play.the<new_>()).shoot("dialog-new-game");
    play.ok().step(60).shoot("village-new-game");
    play.tap(play.the<npc_quest1>()).shoot("dialog-quest");
    play.ok().shoot("quest-pointer");
    // Sets the quest's step directly instead of playing up to it, and supplies the egg that the
    // step asks for.
    play.game().state.quest_check = 6; // hatch an egg
    play.game().create<get_item>({page::eggs, 50}, item_record{item::egg(element::fire, 1)});
    play.tap(to_eggs).shoot("quest-pointer-at-the-edge");
}

void shoot_village(lived_in play) {
    play.step(22);
    play.inspect_a_pet().shoot("village");
    play.tap(play.the<set_up>()).shoot("village-settings");
    play.tap(play.the<guide>()).shoot("help");
    for (int topic = 0; topic < help_topics; ++topic) {
        // Eight topics to a column: topic 9 is column 1, row 1, tapped at {120, 40} and saved as
        // help-10.
        const auto [column, row] = std::div(topic, 8);
        play.tap({40 + 80.0 * column, 20 + 20.0 * row}).shoot("help-" + std::to_string(topic + 1)).tap({160, 90});
    }
    play.dismiss().tap(play.the<ranking_icon>()).step(10).shoot("ranking");
    play.dismiss().tap(play.the<attendance_book>()).step(10).shoot("attendance");
    play.dismiss().tap(to_eggs).shoot("village-eggs");
    play.tap(to_pets).shoot("village-pets");
    // Taps are given in pixels of the view, so the view's place in the room is taken off.
    play.tap(play.the<village_integration_icon>().place_of(village_integration_icon::capacity) - play.game().view);
    play.shoot("dialog-capacity").dismiss();
    play.tap(play.the<item_room_change>()).shoot("village-pets-below");
}

void shoot_item_boxes(lived_in play) {
    play.tap(to_items).tap(*find_item(play.game(), item::equipment(22))).shoot("village-items");
    play.tap(play.the<item_room_change>()).shoot("village-items-below");

    // The room has just moved to the lower half, so this finds a piece that lies there, next to
    // the strengthen stones that are dragged after it.
    auto& piece = *play.game().all<get_item>().find([](const get_item& each) { return each.shown(); });
    play.double_tap(piece);
    // Read after the double tap, which brings up the panel; the offsets below are counted from
    // this point.
    const point panel = play.the<item_upgrade_system>().position() - play.game().view;
    play.drag(piece, panel + point{17, 38});
    play.drag(*find_item(play.game(), item::strengthen_stone), panel + point{54, 38}).shoot("upgrade-panel");
    play.tap(panel + point{20, 65}).step(30).shoot("upgrade-panel-at-work");
}

// A late-game party that stands close, all their labels over one another's.
void shoot_village_crowd(lived_in play) {
    double x = 95;
    // exchange hands out the old x and moves on by 18, so the pets stand at 95, 113, 131 and so
    // on.
    for (auto& pet : play.game().all<unit_pet>()) pet.x = std::exchange(x, x + 18);
    play.step(8).shoot("village-crowd");
}

void shoot_selectors(lived_in play) {
    play.enter(room_id::waiting_shop).shoot("waiting-shop");
    play.enter(room_id::waiting_hunt).shoot("waiting-hunt");
    play.choose(1).shoot("dialog-boss").ok().shoot("selector-bosses");
    play.choose(1).shoot("selector-boss-stages");
    // Lowers the progress before the room is entered again, so that the selectors show locked
    // places as well as open ones.
    play.game().state.map_open = {10, 10, 2, 1};
    play.enter(room_id::waiting_hunt).choose(0).shoot("selector-elements");
    play.choose(2).shoot("selector-stages").tap(exit_area.centre());
    // The notice is asked for only to make sure that it is there: the<> throws if the tap on a
    // locked element brought up none.
    play.choose(static_cast<int>(element::fear)).the<notice_map>();
    play.shoot("lock-notice");
}

// Three of an element's greater species that keep different distances, so that they don't fight in a heap.
party spread_party(const tables& data, int element_index) {
    // The upper six numbers of the element's ten: element 1 gives 15 to 20.
    party greater(6);
    std::iota(greater.begin(), greater.end(), 10 * element_index + 5);
    // A stable sort leaves species with equal distances in the order of their numbers, so ties
    // don't change the choice between runs.
    std::ranges::stable_sort(greater, {},
                             [&](int number) { return data.table_unit[species::numbered(number)].dis_min; });
    // The middle distance comes first, and so that pet is the one dressed by give_party; the
    // nearest and the farthest follow.
    return {greater[greater.size() / 2], greater.front(), greater.back()};
}

void shoot_hunt(lived_in play, element kind) {
    constexpr int stage = 8;
    // Tiles count from 0 and stages from 1, hence the minus one.
    play.enter(room_id::waiting_hunt).choose(0).choose(static_cast<int>(kind)).choose(stage - 1);
    play.shoot_fight("fight-" + std::string{name_of(kind)});
}

void shoot_arena(lived_in play) {
    play.enter(room_id::waiting_hunt).choose(1).ok().choose(0).choose(2);
    // The list of boosts has to be closed again before the fight is watched.
    play.tap(play.the<passive_buff_icon>()).shoot("fight-boosts").dismiss();
    play.shoot_fight("fight-arena");
}

// The party against 25 monsters of the highest classes, at the moment when most numbers are afloat.
void shoot_crowded_fight(lived_in play) {
    play.enter(room_id::waiting_hunt).choose(0).choose(0).choose(9);
    auto& game = play.game();
    // Clears the stage's own monsters first, so that the horde starts at exactly horde_size.
    game.destroy_all<unit_mob>();
    for (int i = 0; i < horde_size; ++i) {
        // Goes round the elements and drops one class with each round: class 10 for the first
        // element_count monsters, 9 for the next.
        spawn_monster(game, species::of(static_cast<element>(i % element_count), 10 - i / element_count));
    }
    play.inspect_a_pet().step_until([&] { return game.exists<parent_attack>(); });
    // Starts below zero so that the first look is kept even with no number afloat. Later looks
    // must show strictly more, so on a tie the earlier picture stays.
    int most = -1;
    for (int frame = 0; frame < crowd_frames && fight_is_on(game); frame += 3, play.step(3)) {
        if (game.count<point_text>() <= most) continue;
        most = game.count<point_text>();
        play.shoot("fight-crowd");
    }
}

void shoot_shops(lived_in play) {
    play.visit(zone::shop);
    for (int page = 1; page <= next::room_num; ++page) {
        // The page is turned after each picture, the last one included, so the goods below are
        // tapped after one turn more than there are pictures.
        play.shoot("zone-shop-" + std::to_string(page)).tap(play.the<next>().position() + point{20, 0});
    }
    play.tap(play.the<parent_shop_item>()).shoot("dialog-goods").dismiss();
    play.visit(zone::soul_shop).shoot("zone-souls");
    play.visit(zone::costumes).shoot("zone-costumes");
    play.visit(zone::making).shoot("zone-making");
    play.tap({55, 40}).shoot("dialog-recipe").dismiss();
    play.visit(zone::skill_books).tap(play.the<skill_book_lock>()).shoot("zone-skill-books");
}

void shoot_outings(lived_in play) {
    play.visit(zone::event).shoot("zone-event");
    play.visit(zone::training).tap(play.the<training_dps_icon>().position() + point{16, 4});
    play.shoot_fight("zone-training");
    play.visit(zone::fishing).shoot("zone-fishing");
    auto& rod = play.the<fishing_control>();
    // Drawing doesn't advance the game, so after this picture the rod still has its bite when the
    // next tap comes.
    play.tap(rod).step_until([&] { return rod.phase() == cast_phase::bite; }).shoot("zone-fishing-bite");
    play.tap(rod).step(10).shoot("zone-fishing-gauge");
    play.visit(zone::mine);
    play.shoot_fight("zone-mine");
}

} // namespace

// The functions take their studio by value and it is built from the braces at each call, so each
// series has its own game, and changes such as the lowered progress in shoot_selectors don't reach
// the next one. The camera is shared.
void shoot_screens(const tables& data, photographer& camera) {
    shoot_first_minutes({data, camera});
    shoot_village({data, camera});
    shoot_village_crowd({data, camera, {10, 20, 38, 47, 65, 80, 86}});
    shoot_item_boxes({data, camera});
    shoot_selectors({data, camera});
    shoot_shops({data, camera});
    shoot_outings({data, camera});
    shoot_arena({data, camera, {90, 80, 106}});
    shoot_crowded_fight({data, camera, {10, 20, 30, 40, 50, 60, 70}});
    // Each element meets a party of the next one, so that every element is seen on both sides.
    for (int index = 0; index < element_count; ++index) {
        // The remainder gives the last element the party of the first.
        shoot_hunt({data, camera, spread_party(data, (index + 1) % element_count)}, static_cast<element>(index));
    }
}

} // namespace dornwick
