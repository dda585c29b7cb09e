#include "activities/quests/quest_giver.h"

#include "activities/quests/quest_pointer.h"
#include "core/game.h"
#include "engine/canvas.h"
#include "items/drop_item.h"
#include "units/experience.h"
#include "units/graves/grave_pet.h"
#include "units/graves/risen.h"
#include "units/unit_pet.h"

#include <algorithm>

namespace dornwick {

namespace {

constexpr point giver_place{295, 63};
constexpr double end_of_chain = 22;

constexpr auto base_pay = std::to_array<grant>({{item::gold, 10000}, {item::meat, 3}, {item::exp_ticket_1, 5}});
constexpr double experience_pay = 500;

// Saves and the catalogue know a step by its number, so the chain has half steps and gaps.
struct quest_step {
    double number;
    std::array<grant, 4> extras{};
    std::optional<species_id> pet{};
};

constexpr auto chain = std::to_array<quest_step>({
    {1, {}, species::first_pet},            // tap the reviver
    {1.5},                                  // go home
    {2, {{{item::meat, 3}}}},               // open the help
    {3, {{{item::equipment(3)}}}},          // win a fight
    {5, {{{item::egg(element::fire, 6)}}}}, // find an egg
    {6},                                    // hatch it
    {7},                                    // store a pet
    {8},                                    // take it out
    {9},                                    // equip a pet
    {10},                                   // unequip it
    {11, {{{item::equipment(8)}}}},         // sell something
    {12},                                   // expand the item box
    {13},                                   // the egg box
    {14},                                   // the pet storage
    {16},                                   // the party
    {17, {{{item::equipment(11)}}}},        // mix two pets
    {17.5, {{{item::equipment(15)}}}},      // reach wave 3
    {18},                                   // mine a stone
    {20, {{{item::strengthen_stone, 50}}}}, // use the second item box
    {last_quest_step,                       // strengthen a piece
     {{{item::strengthen_stone, 100}, {item::leather, 10}, {item::dark_shard, 10}, {item::special_package}}}},
});

// Also leads a damaged save back into the chain.
double step_after(double number) {
    const auto* const next = std::ranges::upper_bound(chain, number + tolerance, {}, &quest_step::number);
    return next == chain.end() ? end_of_chain : next->number;
}

void pay_extras(game& game, const quest_step& step) {
    for (const grant& extra : step.extras) {
        if (extra.id != item_id{}) create_pos_item(game, extra, giver_place);
    }
    if (step.pet) create_unit_pet(game, *step.pet, giver_place);
}

void pay_step(game& game) {
    double& number = game.state.quest_check;
    for (const grant& goods : base_pay) create_pos_item(game, goods, giver_place);
    for (const quest_step& step : chain) {
        if (about(step.number, number)) pay_extras(game, step);
    }
    number = step_after(number);
    if (const int pets = game.count<unit_pet>(); pets > 0) grant_experience(game, experience_pay / pets);
}

// The first step's labels serve them all.
dialog quest_dialog(const game& game) {
    const std::string step = "quest" + to_text(game.state.quest_check);
    const std::string phase = std::to_string(static_cast<int>(game.state.quest_sub_check));
    const auto& texts = game.texts;
    return {texts.quest(step + "_title0"), texts.quest(step + "_guide" + phase), texts.quest("quest1_ok" + phase),
            texts.quest("quest1_no" + phase)};
}

bool chain_finished(const game& game) {
    return game.state.quest_check > last_quest_step;
}

} // namespace

void create_quest_giver(game& game) {
    if (!chain_finished(game)) game.create<npc_quest1>(giver_place);
}

void confirm_quest(game& game) {
    auto& phase = game.state.quest_sub_check;
    if (phase == quest_phase::done) {
        game.play(sound::quest_completion);
        phase = quest_phase::offered;
        pay_step(game);
    } else {
        game.play(sound::click);
        phase = quest_phase::accepted;
    }
    game.destroy_all<quest_press_icon>();
    game.create<quest_press_icon>();
    game.save_system();
}

npc_quest1::npc_quest1() {
    sprite = spr::npc_quest1;
    image_speed = 0.15;
    depth = -900;
}

void npc_quest1::on_tap() {
    if (game().state.quest_check == 0) game().state.quest_check = chain.front().number;
    if (!game().popup_open()) {
        game().m_s(message::quest, quest_dialog(game()));
        game().play(sound::click);
    }
    if (chain_finished(game())) destroy();
}

void npc_quest1::draw(canvas& screen) const {
    const auto mark = [&](const instance& marked) {
        screen.sprite(spr::quest_press_icon, marked.position(), {.frame = image_index});
    };
    draw_self(screen);
    if (game().state.quest_sub_check != quest_phase::accepted) mark(*this);
    const auto* reviver = game().first<risen>();
    if (reviver && game().exists<grave_pet>() && !chain_finished(game())) mark(*reviver);
}

} // namespace dornwick
