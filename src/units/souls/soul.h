// The soul: a companion that circles the most hurt pet and now and then gives it a buff.
#pragma once

#include "core/actor.h"

#include <optional>
#include <string>
#include <string_view>

namespace dornwick {

class unit;

// The number is part of the type's name and of its text keys.
enum class soul_kind : std::uint8_t { healing = 2, defence = 4, attack = 5, skill = 6 };

// "soul2" and so on, as save files hold them.
std::string name_of(soul_kind kind);
std::optional<soul_kind> soul_kind_named(std::string_view name);

// Serves all four kinds:  game.create<parent_soul>(place, soul_kind::healing, 7)
class parent_soul final : public actor {
public:
    static constexpr int soul_lv_max = 20;

    explicit parent_soul(soul_kind kind, int level = 1);

    void on_create() override;
    void on_step() override;
    std::string type_name() const override { return name_of(kind); }

    // Each costume that the player owns by now adds half a second to its buffs.
    void count_costumes();

    const soul_kind kind;
    int soul_lv;

private:
    void choose_pet();
    void roll_buff();

    handle<unit> in_name_;   // the pet that it circles
    double deg_ = 0;         // where on that circle it is
    double costume_var_ = 0; // seconds added to its buffs
    alarm roll_{this, &parent_soul::roll_buff};
};

struct soul_power {
    double chance = 0; // percent, once a second
    double seconds = 0;
    double value = 0;
};

// Nothing for a level that no soul can have.
soul_power power_of(soul_kind kind, int level);

} // namespace dornwick
