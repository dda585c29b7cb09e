/*
 * Runs the mine stage by stage on a one-second tick. While monsters live the time limit counts
 * down, and at zero the player is sent to waiting_hunt; once the field is empty a short delay runs
 * out and the next stage begins.
 */
#include "activities/zones/mine.h"

#include "activities/hunting/field.h"
#include "core/fonts.h"
#include "core/game.h"
#include "units/unit_mob.h"

namespace dornwick {

mine_control::mine_control() {
    depth = -920;
    tick_.set(1);
}

void mine_control::tick() {
    tick_.set(frames_per_second);
    if (monsters_live(game())) {
        if (--mine_time_limit <= 0) game().room_goto(room_id::waiting_hunt);
    } else if (mine_delay_ > 0) {
        --mine_delay_;
    } else if (mine_stage < mine_max_stage) {
        begin_next_stage();
    }
}

void mine_control::begin_next_stage() {
    ++mine_stage;
    // Counted down only when the field is clear, so this is the pause after the stage, not before
    // it.
    mine_delay_ = 3;
    mine_time_limit = 30;
    reset_field(game());
    for (int left = game().random.between(4, 5); left > 0; --left) {
        auto& miner = spawn_monster(game(), mine_stage < 10 ? species::shallow_miner : species::deep_miner);
        // Stage 9 brings shallow miners of level 90, stage 10 deep miners of level 100.
        miner.unit_lv = 10 * mine_stage;
        miner.pspeed = game().random.real(0.5, 1);
    }
}

void mine_control::draw(canvas& screen) const {
    const bool cleared = mine_stage == mine_max_stage && !monsters_live(game());
    screen.text({160, 45}, cleared ? "clear" : "stage" + std::to_string(mine_stage), centred(font_spr_base));
    screen.text({159, 35}, "time" + std::to_string(mine_time_limit), centred(font_spr_base));
}

} // namespace dornwick
