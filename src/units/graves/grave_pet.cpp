/*
 * Drops a grave to the floor and turns it back into a pet on request. Once resurrection is set,
 * on_end_step() rebuilds the pet from the record, adds the delayed penalty if asked for, and
 * removes the grave.
 */
#include "units/graves/grave_pet.h"

#include "core/game.h"
#include "units/buffs/buff.h"
#include "units/unit_pet.h"

namespace dornwick {

namespace {

constexpr double fall_from = 30;
constexpr int landed_frame = 1;

// Half a second after a revival on the battlefield the pet is weakened, and shielded for a while to make up for it.
class resurrection_penalty final : public actor {
public:
    explicit resurrection_penalty(unit_pet& revived) : target_name_(revived) {
        sprite = spr::mix_effect_move;
        image_scale = {1.2, 1.2};
        image_speed = 0.3;
        depth = -830;
        strike_.set(15);
    }

private:
    void strike() {
        destroy();
        unit_pet* pet = target_name_.get();
        if (!pet) return;
        // Only the level's part is cut: 1000 from level and 200 from equipment leave 300 + 200 =
        // 500 hit points.
        pet->hp = pet->unit_up[stat::hp] * 30 / 100 + pet->unit_equip[stat::hp] + pet->unit_buff[stat::hp];
        // The 0 has no effect, as the rule of this kind fixes its own value.
        create_buff(*pet, buff_kind::revival_shield, 3, 0);
    }

    handle<unit_pet> target_name_;
    alarm strike_{this, &resurrection_penalty::strike};
};

} // namespace

grave_pet::grave_pet(const pet_record& buried) : record_(buried) {
    sprite = spr::grave_pet;
    gravity = 0.3;
    depth = -800;
    persistent = true;
}

void grave_pet::on_create() {
    // Replaces the height that it was made at; the x stays.
    y = fall_from;
}

void grave_pet::on_step() {
    // Within a pixel of the floor, or past it, the grave is set exactly on it.
    if (y < floor_y - 1) return;
    y = floor_y;
    speed = gravity = 0;
    image_index = landed_frame;
}

void grave_pet::on_end_step() {
    if (resurrection == revival::none) return;
    unit_pet& pet = create_unit_pet(game(), record_, position());
    if (resurrection == revival::with_penalty) game().create<resurrection_penalty>(pet.position(), pet);
    destroy();
}

} // namespace dornwick
