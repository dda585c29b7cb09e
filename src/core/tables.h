// The five data tables as typed rows. Every name in them is looked up once, when they are loaded.
#pragma once

#include "core/records.h"
#include "engine/colour.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class disk;
}

namespace dornwick {

struct item_row {
    item_id id{};
    std::string name;
    std::string comment;
    spr sprite = no_sprite;
    int image = 0;
    species_id hatch{};
    whole sell = 0;
    per_stat<double> stats;
    double skill_rate1 = 0;
    double skill_rate2 = 0;
};

struct recipe_row {
    int id = 0;
    std::string name;
    std::string type; // "mix" or "random"
    item_id item{};
    std::vector<grant> materials; // for one craft
};

// The first eight are the elements, in their order.
enum class species_type : std::uint8_t {
    fire,
    water,
    bolt,
    wind,
    fear,
    snow,
    sky,
    fairy,
    special,
    boss_pet,
    boss_gold,
    event,
    mine,
    other
};

// The word that the tables and the stage selectors use for a type or an element.
std::string_view name_of(species_type type);
std::string_view name_of(element kind);

constexpr std::optional<element> element_of(species_type type) {
    return type <= species_type::fairy ? std::optional{static_cast<element>(type)} : std::nullopt;
}
constexpr bool is_basic_element(species_type type) {
    return type <= species_type::wind;
}
constexpr bool is_boss(species_type type) {
    return type == species_type::boss_pet || type == species_type::boss_gold;
}

struct species_row {
    struct attack_slot {
        int kind = 0; // N of attackN; 0 for none
        double range = 0;
        double rate = 0; // percent; the normal attack takes what the skills leave
    };
    struct mix_rule {
        item_id item{};
        species_id unit{};
    };

    species_id id{};
    std::string name;
    species_type type = species_type::other;
    int class_ = 0;
    int max_lv = 0;
    double speed = 0;
    double dis_min = 0; // the distance it keeps from its enemy
    double floor_gap = 0;
    spr spr_stop = no_sprite;
    spr spr_run = no_sprite;
    spr spr_att1 = no_sprite;
    spr spr_att2 = no_sprite;
    double spr_speed = 0;
    std::array<attack_slot, 3> attacks; // the normal attack, skill 1, skill 2
    int passive = 0;                    // a buff id; 0 for none
    double passive_var = 0;
    std::array<mix_rule, 3> mixes;
};

struct stage_row {
    struct group {
        species_id mob_id{};
        int mob_min = 0;
        int mob_max = 0;
    };

    int id = 0;
    std::string name;
    double up_atk = 0; // percent added to the monsters' attack
    std::array<group, 5> groups;
};

struct attack_row {
    int id = 0; // 1000000 + N
    std::string name;
    double cont_time = 0; // seconds; 0 for one pass of the animation
    int att_delay = 0;    // frames to the first decision; 0 hits on touch
    int type = 0;         // frames between decisions; 0 for a single one
    double range_x = 0;
    double range_y = 0;
    int att_num = 0;   // volleys of a decision
    int unit_num = 0;  // most units hit by a volley
    int att_again = 0; // frames between volleys
    double coef = 0;
    colour effect_col;
    int buff_id = 0;
    double buff_rate = 0;
    int buff_target = 0;
    double buff_cont_time = 0;
    double buff_var = 0;
};

// Six hexadecimal digits: red, green, blue. Any other character counts as 0.
colour col16(std::string_view digits);

// Rows by id or by name; of two with the same key the later one is found. A key that no row has gives the blank row.
template <class Row>
class table {
public:
    using id_type = decltype(Row::id);

    void add(Row row) {
        by_id_[row.id] = by_name_[row.name] = rows_.size();
        rows_.push_back(std::move(row));
    }

    const Row& operator[](id_type id) const { return find(by_id_, id); }
    const Row& named(const std::string& name) const { return find(by_name_, name); }
    bool contains(id_type id) const { return by_id_.contains(id); }
    const std::vector<Row>& rows() const { return rows_; }

private:
    const Row& find(const auto& index, const auto& key) const {
        const auto found = index.find(key);
        return found == index.end() ? blank_ : rows_[found->second];
    }

    std::vector<Row> rows_;
    std::unordered_map<id_type, std::size_t> by_id_;
    std::unordered_map<std::string, std::size_t> by_name_;
    Row blank_{};
};

struct tables {
    table<item_row> table_item;
    table<recipe_row> table_item_mix;
    table<species_row> table_unit;
    table<stage_row> table_stage_mob;
    table<attack_row> table_attack;
};

// Its text is for the player; "#" breaks a line.
struct missing_table : std::runtime_error {
    using runtime_error::runtime_error;
};

// Each table comes from the working directory if it is there, else from those shipped with the game.
tables load_tables(const disk& working, const disk& shipped);

} // namespace dornwick
