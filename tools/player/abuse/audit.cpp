/*
 * Checks a running game for broken rules and throws a fault at the first one found. There are
 * three separate audits: of the numbers held by the state and the instances, of what is sent to be
 * drawn, and of whether the save on the game's disk loads back as the same belongings. The last
 * one launches a second game on a copy of the disk and compares snapshots of both.
 */
#include "player/abuse/audit.h"

#include "activities/hunting/basic_hunt.h"
#include "activities/village/crop.h"
#include "core/controller.h"
#include "engine/canvas.h"
#include "engine/headless.h"
#include "frame/launch.h"
#include "items/get_item.h"
#include "persistence/load.h"
#include "persistence/records/fields.h"
#include "persistence/save.h"
#include "units/graves/grave_pet.h"
#include "units/mixing/mix_effect_move.h"
#include "units/skill_books/item_skill_book.h"
#include "units/souls/soul.h"
#include "units/storage/storage_pet.h"
#include "units/unit_pet.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace dornwick {

namespace {

void require(bool holds, std::string_view complaint) {
    if (!holds) throw fault{std::string{complaint}};
}

void require(bool holds, const instance& culprit, std::string_view complaint) {
    if (!holds) throw fault{culprit.type_name() + " " + std::string{complaint}};
}

// False as soon as one number is infinite or not a number.
bool finite(auto... numbers) {
    return (std::isfinite(numbers) && ...);
}

bool finite(const stat_set& stats) {
    return std::ranges::all_of(stats.values, [](double each) { return finite(each); }) &&
           finite(stats.skill_rate, stats.skill_rate2);
}

void audit_state(const game_state& state) {
    // The smallest being at least 0 covers the whole list. Such a list must be of one type;
    // soul_point is compared on its own.
    require(std::min({state.gold, state.cash, state.memory_point, state.skill_point, state.fishing_coin}) >= 0 &&
                state.soul_point >= 0,
            "a currency is negative");
    require(std::min({state.item_key_normal, state.item_key_rare, state.item_key_epic, state.item_key_unique,
                      state.item_key_legend}) >= 0,
            "a count of keys is negative");
    require(state.boss_replay_number >= 0 && state.wave_replay_number >= 0, "meat or wave tickets are negative");
    // A date that isn't set counts as 0 and passes.
    require(finite(state.soul_point, state.exp_rate, state.drop_rate, state.date.value_or(0), state.attendance_day,
                   state.ranking_day, state.Volume1, state.Volume2),
            "a variable is not finite");
}

class null_surface final : public surface {
public:
    void begin(const rect& view) override { require(finite(view.left, view.top), "the view is not finite"); }
    void picture(spr sprite, const rect& part, point at, const look& how) override {
        // The sprite is tested before info is asked about it, so no_sprite never gets that far.
        // Frames run from 0 to one below the sprite's count.
        require(sprite != no_sprite && how.frame >= 0 && how.frame < info(sprite).frames, "no such picture");
        require(finite(part.width(), part.height(), how.scale.x, how.scale.y, how.angle), "a shape is not finite");
        put(at, how.alpha);
    }
    void fill(const rect& area, colour /*paint*/, double alpha, double /*corner_radius*/) override {
        put(area.centre(), alpha);
    }
    void glyph(char32_t /*code*/, point at, double /*scale*/, const tint& /*paint*/, double alpha) override {
        put(at, alpha);
    }
    // Stands in for real type: half the size for ASCII, the full size for the rest, so that text
    // can be laid out without a font.
    double advance(char32_t code) override { return code < 0x80 ? typeface_size / 2 : typeface_size; }
    rect ink(spr sprite, int frame) override {
        require(frame >= 0 && frame < info(sprite).frames, "no such glyph");
        return rect::at({}, info(sprite).size);
    }

private:
    static void put(point at, double alpha) {
        require(finite(at.x, at.y), "something is drawn at no finite place");
        // An alpha of 0 is a fault as well, so invisible things must be left out rather than
        // drawn. One that is not a number fails the comparison too.
        require(alpha > 0 && alpha <= 1, "an alpha is out of range");
    }
};

// Taken from the instances, not through the lists of saved fields, so that a field missing from those is noticed.
struct belongings {
    // The lists keep the order in which the game yields its instances, and they are compared as
    // they stand, so a save that loads the same things in another order counts as different.
    explicit belongings(const game& game);

    game_state state;
    std::vector<pet_record> pets, stored_pets, graves;
    std::vector<std::pair<item_record, whole>> items;
    std::vector<std::pair<std::string, int>> souls;
    std::vector<std::tuple<skill_id, int, bool>> books;
    std::vector<std::pair<int, whole>> crops;
};

belongings::belongings(const game& game) : state(game.state) {
    for (const auto& pet : game.all<unit_pet>()) pets.push_back(pet.record());
    // A mix under way is counted as the pet it will yield, with its quest step done. A save made
    // in the middle of a mix must therefore load back as the finished pet, placed after the
    // others.
    for (const auto& mix : game.all<mix_effect_move>()) {
        pets.push_back(mix.product());
        state.complete_quest(mix_effect_move::quest_step);
    }
    for (const auto& token : game.all<storage_pet>()) stored_pets.push_back(token.record());
    for (const auto& grave : game.all<grave_pet>()) graves.push_back(grave.record());
    for (const auto& held : game.all<get_item>()) {
        // Counts above the highest whole number a file may hold are cut to it, so that a larger
        // stack still compares equal to what is loaded.
        items.emplace_back(held.record(), std::min(held.item_num, to_whole(limits{}.high)));
    }
    for (const auto& soul : game.all<parent_soul>()) souls.emplace_back(soul.type_name(), soul.soul_lv);
    for (const auto& book : game.all<item_skill_book>()) books.emplace_back(book.num, book.lv, book.is_open());
    for (const auto& crop : game.all<parent_crop>()) crops.emplace_back(crop.final_image, crop.Remaining_time);

    // These are for one run only.
    state.leadership_total_max = 0;
    state.fishing_consume_num.reset();
    state.save_damage = false;
    for (int& cleared : state.map_open) cleared = std::min(cleared, stages_per_element); // the test keys go beyond
}

// A number that was edited to the very limit of what a file may hold can't keep what play adds to it.
bool at_limit(const saved_field& variable) {
    // Variables that hold no number give a null pointer here and are never at the limit.
    const auto* number = std::get_if<double>(&variable.value);
    return number && (std::abs(*number) == 1e9 || std::abs(*number) == limits{}.high);
}

void compare_variables(const game_state& saved, const game_state& loaded) {
    const saved_fields before = variables_in_memory(saved);
    const saved_fields after = variables_in_memory(loaded);
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Pairs the variables by position, which needs both games to list the same ones in the
        // same order. A difference is excused only if the loaded value is at the limit.
        require(before[i] == after[i] || at_limit(after[i]), before[i].key + " loads back differently");
    }
    // Compares the whole states, which catches a field that the list of variables lacks. One
    // loaded variable at the limit is enough to waive this, since it may be the cause of the
    // difference.
    require(saved == loaded || std::ranges::any_of(after, at_limit), "a variable is missing from the save");
}

} // namespace

void audit_numbers(const game& game) {
    audit_state(game.state);
    const auto& system = game.system();
    require(finite(system.total_exp_rate, system.total_drop_rate, system.zone_penalty), "a rate is not finite");
    for (const auto& any : game.all<actor>()) {
        // One infinite or undefined term makes the whole sum so, which lets a single test cover
        // all of them; the complaint can't tell which one it was.
        require(finite(any.x + any.y + any.speed + any.direction + any.image_index + any.image_angle + any.image_alpha +
                       any.image_scale.x + any.image_scale.y),
                any, "has a place or a look that is not finite");
    }
    for (const auto& each : game.all<unit>()) {
        require(finite(each.hp) && finite(each.total), each, "has a stat that is not finite");
    }
    for (const auto& pet : game.all<unit_pet>()) {
        require(finite(pet.unit_exp) && pet.unit_exp >= 0, pet, "has impossible experience");
    }
    // A used-up stack must be gone, not left at zero.
    for (const auto& held : game.all<get_item>()) require(held.item_num > 0, held, "is an empty stack");
}

void audit_drawing(const game& game) {
    // Shows nothing; its checks throw while the game draws as it would on a real screen.
    null_surface nowhere;
    game.draw(nowhere);
}

// Compares the live game with what its disk holds, so the game must have been saved, with nothing
// in its belongings changed since.
void audit_save(const game& game) {
    silent_audio audio;
    offline_http server;
    still_device device;
    // A copy, so that whatever the second game writes leaves the first one's files alone. The cast
    // throws if the game runs on another kind of disk.
    memory_disk disk = dynamic_cast<const memory_disk&>(game.ports.disk);
    const auto continued = launch({audio, server, device, disk}, game.tables, game.settings, 0);
    continue_saved_game(*continued);
    // Tested before the comparison: a save that the loader wouldn't accept as sound would
    // otherwise show up only as differing belongings.
    require(!continued->exists<save_owed>(), "a save is taken for damaged or old");

    const belongings saved{game};
    const belongings loaded{*continued};
    compare_variables(saved.state, loaded.state);
    require(loaded.pets == saved.pets, "the pets load back differently");
    require(loaded.stored_pets == saved.stored_pets, "the stored pets load back differently");
    require(loaded.graves == saved.graves, "the graves load back differently");
    require(loaded.items == saved.items, "the items load back differently");
    require(loaded.souls == saved.souls, "the souls load back differently");
    require(loaded.books == saved.books, "the skill books load back differently");
    require(loaded.crops == saved.crops, "the crops load back differently");
}

} // namespace dornwick
