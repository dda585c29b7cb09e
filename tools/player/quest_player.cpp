/*
 * Plays the quests by looking at the game afresh before it acts. play_until repeats act until the
 * wanted step is reached, and act deals with whatever lies over the game before it turns to the
 * village, a fight or a waiting room. The paths end in gestures or waits of the hand, which let
 * frames pass, so longer work such as the mix or the upgrade is spread over many calls. Each call
 * finds the first stage that isn't done yet and moves it on.
 */
#include "player/quest_player.h"

#include "activities/hunting/field.h"
#include "activities/hunting/icon_row.h"
#include "activities/hunting/tile_strip.h"
#include "activities/hunting/waves.h"
#include "activities/quests/quest_giver.h"
#include "activities/quests/quest_pointer.h"
#include "activities/village/help.h"
#include "activities/village/status_bar.h"
#include "core/controller.h"
#include "core/fade.h"
#include "core/game.h"
#include "core/message_box.h"
#include "items/get_item.h"
#include "items/item_room_change.h"
#include "items/item_upgrade_system.h"
#include "items/item_wastebasket.h"
#include "units/graves/grave_pet.h"
#include "units/graves/risen.h"
#include "units/mixing/mix_effect_move.h"
#include "units/mixing/mixing.h"
#include "units/unit_pet.h"

#include <algorithm>

namespace dornwick {

namespace {

// The steps that take more than following the pointer.
constexpr double store_step = 7;
constexpr double equip_step = 9;
constexpr double sell_step = 11;
constexpr double mix_step = 17;
constexpr double wave_step = 17.5;
constexpr double upgrade_step = 21;

// These three are room points, while those for the upgrade panel are offsets from the panel's
// position.
constexpr point title_button{320, 240};
constexpr point help_close_button{291, 160};
constexpr point first_tile{85, 50};

// On the upgrade panel.
constexpr point piece_slot{17, 38};
constexpr point material_slot{54, 38};
constexpr point start_button{20, 65};
constexpr point close_button{52, 65};

constexpr item_id mix_egg = item::egg(element::fire, 1);

bool is_for_mix(const unit_pet& pet) {
    return pet.num == species::first_monster;
}

whole pets_for_mix(const game& game) {
    return std::ranges::count_if(game.all<unit_pet>(), is_for_mix);
}

// Where a touch reaches this pet and no other, if there is such a place just now.
std::optional<point> free_spot(const unit_pet& pet) {
    const rect body = pet.box();
    // Tries the middle first, then nearer each side, at the height of the centre: a body from 100
    // to 140 gives 120, 108 and 132.
    for (const double share : {0.5, 0.2, 0.8}) {
        const point spot{body.left + share * body.width(), body.centre().y};
        const auto covers = [&](const unit_pet& other) {
            // Other boxes are widened by 2, so a spot right at a neighbour's edge is refused too.
            return &other != &pet && other.box().grown(2).contains(spot);
        };
        if (pet.game().view_area().contains(spot) && !pet.game().all<unit_pet>().find(covers)) return spot;
    }
    return std::nullopt;
}

} // namespace

// For things the current step can't do without: absence throws instead of giving null, and of
// several the first is taken.
template <class T>
const T& quest_player::the() const {
    const T* found = game_.first<T>();
    if (!found) throw stuck{"a control is missing at quest step " + to_text(game_.state.quest_check)};
    return *found;
}

void quest_player::play_until(double step) {
    constexpr int patience = 3600 * frames_per_second;
    while (game_.state.quest_check < step) {
        const double current = game_.state.quest_check;
        // The deadline is counted in game frames and set anew for each step, so a long chain can
        // take many hours in all.
        const auto deadline = game_.frame() + patience;
        // Exact comparison is enough, as it only asks whether the value has changed; a move from
        // 17 to 17.5 counts as progress.
        while (game_.state.quest_check == current) {
            if (game_.ended() || game_.frame() > deadline) throw stuck{"no way past quest step " + to_text(current)};
            act();
        }
    }
}

void quest_player::act() {
    if (game_.exists<curtain>()) return hand_.wait();
    if (game_.exists<text_box_background>()) return answer_box();
    if (game_.exists<guide_icon1>()) return hand_.tap(help_close_button);
    if (game_.room() == room_id::start) return hand_.tap(title_button);
    if (game_.in_village()) return act_in_village();
    if (!is_waiting_room(game_.room())) return act_in_fight();

    const auto* pointer = game_.first<quest_press_icon>();
    if (!needs_hunt()) return hand_.tap(game_.system().position());
    // The mix step can need a hunt with no pointer shown, and then the first tile is taken.
    hand_.tap(pointer && pointer->visible ? pointer->position() : first_tile);
}

void quest_player::answer_box() {
    // Read before the tap, because the tap runs the game for a second and imf may have changed by
    // then.
    const bool refused_exit = game_.imf == message::constraint;
    hand_.tap(the<text_box_ok_background>().position());
    if (refused_exit) clear_way_out();
}

// The refusal has shown the page on which the trouble is.
void quest_player::clear_way_out() {
    if (game_.view.x == page::field) return hand_.tap(the<risen>().position());
    const auto& bar = the<village_integration_icon>();
    hand_.tap(bar.place_of(game_.view.x == page::pets ? bar.party_size : bar.capacity));
}

void quest_player::act_in_village() {
    const auto& state = game_.state;
    // The mix comes before the pointer is looked at, since it needs none; the test below would
    // send the player to the giver instead.
    if (state.quest_under_way(mix_step)) return work_on_mix();
    const auto* pointer = game_.first<quest_press_icon>();
    // The giver is visited both when no quest is accepted and when an accepted one has no pointer.
    if (state.quest_sub_check != quest_phase::accepted || !pointer) return visit_giver();
    if (state.quest_under_way(upgrade_step) && game_.view.x == page::items) return work_on_upgrade();
    follow(*pointer);
}

void quest_player::visit_giver() {
    // One stage a call: up from the lower screen, then to the field page, then to the giver.
    if (game_.on_lower_screen()) return leave_upgrade();
    if (game_.view.x != page::field) return hand_.tap(game_.system().position());
    hand_.tap(the<npc_quest1>().position());
}

void quest_player::follow(const quest_press_icon& pointer) {
    if (!pointer.visible) return hand_.wait();
    switch (pointer.sprite) {
    case spr::quest_press_double_icon: return hand_.double_tap(pointer.position());
    case spr::quest_press_drag_icon: return hand_.drag(pointer.position(), drop_place());
    default: return hand_.tap(pointer.position());
    }
}

// The pointer shows what to drag; only the hint tells where to.
point quest_player::drop_place() const {
    const auto& state = game_.state;
    if (state.quest_under_way(store_step) || state.quest_under_way(equip_step)) return the<unit_pet>().position();
    if (state.quest_under_way(sell_step)) return the<item_wastebasket>().position();
    // This also serves work_on_upgrade, which drags its stones here to get them to the lower box.
    return the<item_room_change>().position();
}

bool quest_player::needs_hunt() const {
    if (game_.state.quest_under_way(mix_step)) return short_of_mix_eggs();
    return game_.exists<quest_press_icon>();
}

void quest_player::act_in_fight() {
    if (!needs_hunt() || !game_.exists<unit_pet>()) return hand_.tap(the<hunting_escape>().position());
    const auto* waves = game_.first<hunting_wave>();
    if (!waves || waves->wave_on != wave_mode::off) return hand_.wait();
    // These two steps tap the hunting_wave itself; the others wait until no monster lives and then
    // tap the exit.
    if (game_.state.quest_under_way(mix_step) || game_.state.quest_under_way(wave_step)) {
        return hand_.tap(waves->position());
    }
    if (monsters_live(game_)) return hand_.wait();
    hand_.tap(exit_area.centre());
}

bool quest_player::short_of_mix_eggs() const {
    const get_item* eggs = find_item(game_, mix_egg);
    // Hatched pets and eggs in the pile count alike, so one pet and one egg are enough, as are two
    // eggs and no pet.
    return pets_for_mix(game_) + (eggs ? eggs->item_num : 0) < 2;
}

// Find two eggs, hatch them, raise both pets with tickets, arm them and call them together.
void quest_player::work_on_mix() {
    if (game_.exists<mix_effect_move>()) return hand_.wait();
    if (short_of_mix_eggs()) return tap(landmark::name::dmg_widget);
    if (pets_for_mix(game_) < 2) {
        if (game_.view.x != page::eggs) return tap(landmark::name::hp_widget);
        // The egg can't be missing here: the pair isn't short, yet fewer than two are hatched, so
        // the pile holds at least one.
        return hand_.double_tap(find_item(game_, mix_egg)->position());
    }

    const auto pets = game_.all<unit_pet>();
    // This asks for every pet of the mix species to be full grown, so a third one would hold up
    // the arming too.
    if (pets.find([](const unit_pet& pet) { return is_for_mix(pet) && !pet.full_grown(); })) {
        if (game_.view.x != page::items) return tap(landmark::name::def_widget);
        const get_item* tickets = find_item(game_, item::exp_ticket_1);
        if (!tickets) throw stuck{"the tickets don't raise two pets for the mix"};
        return hand_.double_tap(tickets->position());
    }

    const auto* unarmed = pets.find([](const unit_pet& pet) { return is_for_mix(pet) && pet.mix != mix_state::armed; });
    // One tap serves two cases: off the field page it leads back there, and once no mix pet is
    // unarmed it is the call that brings them together.
    if (!unarmed || game_.view.x != page::field) return hand_.tap(game_.system().position());
    // The lock has to be on before the double tap that arms a pet, so it gets a call of its own.
    if (!the<mix_lock>().switched_on) return hand_.tap(the<mix_lock>().position());
    if (const auto spot = free_spot(*unarmed)) return hand_.double_tap(*spot);
    // Other pets cover the spots or the pet is out of view; the next call looks again.
    hand_.wait();
}

// The step before has left a piece in the lower box.
void quest_player::work_on_upgrade() {
    // The lower box starts one screen height down, so the y of an item tells which box it lies in.
    const auto is_below = [](const get_item& held) { return held.y >= screen_size.y; };
    const get_item* stones = find_item(game_, item::strengthen_stone);
    const get_item* piece =
        game_.all<get_item>().find([&](const get_item& held) { return held.is_equipment() && is_below(held); });
    if (!stones || !piece) throw stuck{"there is nothing to strengthen with"};

    if (!game_.on_lower_screen()) {
        // With the stones already below, only the player has to go down, and the pointer shows the
        // way.
        if (is_below(*stones)) return follow(the<quest_press_icon>());
        return hand_.drag(stones->position(), drop_place());
    }
    const auto* panel = game_.first<item_upgrade_system>();
    // From here the panel's own slots tell how far the work is: open it, fill in the piece, then
    // the material, then start.
    if (!panel) return open_upgrade(*piece, *stones);
    if (!panel->upgrade_item) return hand_.drag(piece->position(), panel->position() + piece_slot);
    if (!panel->upgrade_material) return hand_.drag(stones->position(), panel->position() + material_slot);
    hand_.tap(panel->position() + start_button);
}

// The panel opens over the right half of the box and would hide what lies there.
void quest_player::open_upgrade(const get_item& piece, const get_item& stones) {
    // Anything beyond 140 is dragged left at its own height, the piece to 40 and the stones to 90,
    // which keeps them 50 apart. A piece at 200 thus moves to 40 in one call, and a later call
    // opens the panel.
    constexpr double clear_of_panel = page::items + 140;
    if (piece.x > clear_of_panel) return hand_.drag(piece.position(), {page::items + 40, piece.y});
    if (stones.x > clear_of_panel) return hand_.drag(stones.position(), {page::items + 90, stones.y});
    hand_.double_tap(piece.position());
}

void quest_player::leave_upgrade() {
    const auto* panel = game_.first<item_upgrade_system>();
    // An open panel is closed first; the next call finds none and takes the item_room_change.
    hand_.tap(panel ? panel->position() + close_button : the<item_room_change>().position());
}

void quest_player::tap(landmark::name wanted) {
    // Landmarks share one type and differ by known_as, so the() couldn't pick the right one.
    const auto* found = game_.all<landmark>().find([&](const landmark& each) { return each.known_as == wanted; });
    if (!found) throw stuck{"a widget is missing from the top bar"};
    hand_.tap(found->position());
}

} // namespace dornwick
