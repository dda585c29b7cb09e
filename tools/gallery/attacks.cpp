#include "core/scenery.h"
#include "core/tables.h"
#include "gallery/pictures.h"
#include "gallery/studio.h"
#include "units/attacks/attack.h"
#include "units/attacks/parent_attack.h"
#include "units/attacks/point_text.h"
#include "units/graves/grave_pet.h"
#include "units/unit_mob.h"
#include "units/unit_pet.h"

namespace dornwick {

namespace {

constexpr int longest_watch = 90; // frames

// Nobody walks or strikes unless told to.
tables standing_still(tables data) {
    for (auto row : std::vector{data.table_unit.rows()}) {
        row.speed = row.passive = 0;
        row.attacks = {};
        data.table_unit.add(row);
    }
    return data;
}

// A wounded pet that has just cast an attack at two monsters, beside a grave, so that every kind has work to do.
class demonstration : public studio {
public:
    demonstration(const tables& data, photographer& camera, int kind) : studio(data, camera) {
        enter(room_id::village).enter(room_id::normal);
        lay_scenery(game(), spr::back_normal, spr::floor_normal, static_cast<int>(zone::training));
        auto& user = create_unit_pet(game(), {.num = species::first_pet, .unit_lv = 30}, {95, floor_y});
        game().create<grave_pet>({62, 0}, user.record());
        for (const double x : {155, 200}) create_unit_mob(game(), species::of(element::snow, 9), {x, floor_y});
        step(longest_watch);
        user.hp /= 2;
        cast_attack(user, kind, 0);
    }

    // Plays it out, and tells the frame that shows it best: its first hit, or its middle if that comes later.
    int best_frame() {
        int frames = 0;
        int first_hit = 0;
        for (; frames < longest_watch && game().exists<parent_attack>(); ++frames) {
            if (first_hit == 0 && game().exists<point_text>()) first_hit = frames;
            step(1);
        }
        return first_hit == 0 ? frames * 3 / 4 : std::max(first_hit, std::min(frames / 2, first_hit + 12));
    }
};

} // namespace

void shoot_attacks(const tables& data, photographer& camera) {
    const tables still = standing_still(data);
    for (const auto& row : data.table_attack.rows()) {
        const int kind = row.id % 1000;
        const int frame = demonstration{still, camera, kind}.best_frame();
        demonstration{still, camera, kind}.step(frame).shoot("attack-" + std::to_string(row.id));
    }
}

} // namespace dornwick
