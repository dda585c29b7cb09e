// What pets and monsters share: stats, walking toward the enemy or wandering, and choosing and releasing attacks.
#pragma once

#include "core/actor.h"
#include "engine/roster.h"
#include "units/buffs/buff_kind.h"
#include "units/stats.h"

#include <string>

namespace dornwick {

enum class motion : std::uint8_t { idle, standing, running, normal_attack, skill1, skill2 };

// 1 for right, -1 for left.
constexpr int facing_of(double direction) {
    return direction > 90 && direction < 270 ? -1 : 1;
}

// Its box and its animation cycle are those of its run sprite, whichever motion is drawn.
class unit : public actor {
public:
    void on_create() override;
    void on_begin_step() override;
    void on_step() override;
    void on_end_step() override;
    void on_animation_end() override;
    void on_tap() override;

    side att_target() const { return opposite(team_target); }
    void swap_sides() { team_target = opposite(team_target); }

    double hp_max() const { return total[stat::hp]; }
    double missing_hp() const { return hp_max() - hp; }
    // Never beyond the maximum. The unit's next step shows the rise.
    void heal(double amount);
    // The totals follow a changed part at the unit's next step.
    void request_totals();
    // So does the level's part, and the hit points are filled.
    void request_level_stats() { unit_ability_other_ = refresh::level; }

    // Its attack with the bonus of a side: the owned costumes' for pets, the zone's for monsters.
    double carried_attack(side bonus_of) const;
    // The knock-back of the attack chosen last; 0 before the first choice.
    double unit_push() const;
    // How high above the floor it stands just now.
    virtual double floor_gap() const;
    virtual void stand_on_floor();
    // What its gauge says, and whether it is drawn at all.
    virtual std::string label() const = 0;
    virtual bool drawn() const { return visible; }
    // Its bar and label, and its buff icons, raised by `lift`. The gauges are drawn together, after all units.
    void draw_gauge(canvas& screen, double lift) const;
    void draw_buff_icons(canvas& screen, double lift) const;

    const species_row& row;
    const species_id num;
    const side kind;  // what it is
    side team_target; // whom it fights for, which a buff can change

    int unit_lv = 1;
    bonus ab_bonus;
    std::optional<item_record> item_equip;

    stat_set unit_up; // from its level
    stat_set unit_equip;
    stat_set unit_buff;
    stat_set total;
    carried_buffs buffs;
    double hp = 10; // until the first step fills it

    double pspeed; // pixels a frame
    motion move_type = motion::idle;
    int unit_dir = 1; // its facing when the frame began

protected:
    struct pictures {
        spr stop;
        spr run;
        spr attack;
        spr skill;
        double speed;
    };
    // The frames of spr::hp_stick after its background.
    enum class bar : std::uint8_t { pet = 1, leader, monster };
    struct gauge_look {
        bar filling;
        colour paint; // of the label
    };

    // The row is blank when the table lacks the species; its id is kept all the same, for the save.
    unit(species_id id, const species_row& species, side born_as);

    pictures species_pictures() const;
    void show_as(const pictures& set);
    void update_totals();
    void update_level_stats();
    virtual gauge_look gauge() const = 0;
    void draw_body(canvas& screen) const;

private:
    enum class refresh : std::uint8_t { none, totals, level };

    void show_healing();
    void keep_on_screen();
    void approach(const unit& enemy);
    void wander();
    void serve_refresh();
    void keep_passive();
    bool within(double gap, const unit& other) const;
    void start_attack(motion attack);
    void release_attack();
    spr shown_sprite() const;

    pictures spr_move_{};
    double hp_past_ = hp;                         // at its last step
    refresh unit_ability_other_ = refresh::level; // what the next step works out anew
    bool attacking_ = false;                      // rooted until the attack's animation ends
    int att_delay_ = 0;                           // frames since the last choice of an attack
    int wander_frames_ = 0;
    std::optional<motion> move_att_type_; // the attack chosen last
    alarm release_{this, &unit::release_attack};
};

// All pets or all monsters, whichever side each fights for just now.
members_of<unit> units_of(game& game, side kind);

// The one that lacks the most hit points, the oldest among equals; null while nobody is hurt.
unit* most_hurt(members_of<unit> units);

// The attack that a draw in [0, 100) chooses. The normal one keeps a tenth of the draws at least.
motion attack_for(double skill_rate, double skill_rate2, double draw);

} // namespace dornwick
