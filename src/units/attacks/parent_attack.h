// One attack in the field. It serves all kinds: it starts and moves as its kind says, and hits as its row says.
#pragma once

#include "units/attacks/attack_kinds.h"
#include "units/attacks/blow.h"

namespace dornwick {

struct attack_row;

class parent_attack final : public actor {
public:
    parent_attack(const attack_kind& kind, const attack_row& row, const blow& carried);

    void on_step() override;
    void on_collisions() override;
    void on_animation_end() override;
    void draw(canvas& screen) const override;
    std::string type_name() const override { return "attack" + std::to_string(kind.number); }

    // For the hooks, which only run while there is a user.
    const blow& carried() const { return carried_; }
    unit& user() const { return *carried_.user; }
    members_of<unit> allies() { return units_of(game(), carried_.team_target); }
    members_of<unit> enemies() { return units_of(game(), carried_.att_target()); }
    unit* nearest_enemy() { return enemies().nearest(position()); }
    int facing() const { return carried_.facing; }
    double forward() const { return facing() > 0 ? 0 : 180; }
    double pace() const { return kind.does.pace; }
    int age() const { return age_; } // 0 in the frame of the launch

    const attack_kind& kind;
    const attack_row& row;

    // What a launch leaves for the steps that follow.
    handle<unit> patient; // the ally that a falling heal is meant for
    double start_x = 0;   // the middle of a patrol
    double leeway = 0;    // how far it strays from its goal

private:
    void launch();
    double start_y() const;
    bool hits_on_touch() const;
    void decide();
    void expire() { destroy(); }

    blow carried_;
    int age_ = 0;
    alarm hit_{this, &parent_attack::decide};
    alarm lifetime_{this, &parent_attack::expire};
};

} // namespace dornwick
