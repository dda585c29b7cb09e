// The hooks that place and move attack kinds. Those that look for an enemy and find none leave the kind as it is.
#pragma once

namespace dornwick {

class parent_attack;

// The heading after one frame of turning toward a bearing, at `rate` degrees a frame.
double steered(double heading, double bearing, double rate);

namespace flight {

// At the launch
void to_enemys_x(parent_attack& attack);
void onto_enemy(parent_attack& attack);
void onto_enemys_brow(parent_attack& attack);
void over_enemy(parent_attack& attack);
void fall_on_enemy(parent_attack& attack);
void sink_on_enemy(parent_attack& attack);
void rise_at_enemy(parent_attack& attack);
void pull_ahead(parent_attack& attack);
void aim(parent_attack& attack);
void run_ahead(parent_attack& attack);
void run_ahead_unevenly(parent_attack& attack);
void sweep_from_behind(parent_attack& attack);
void pick_a_spot(parent_attack& attack);
void mark_out_patrol(parent_attack& attack);

// In every step
void spin(parent_attack& attack);
void roll_once_grown(parent_attack& attack);
void whirl_to_a_halt(parent_attack& attack);
void run_after_a_second(parent_attack& attack);
void stop_on_enemy(parent_attack& attack);
void turn_then_home(parent_attack& attack);
void home_then_turn(parent_attack& attack);
void haunt(parent_attack& attack);
void chase(parent_attack& attack);
void cling_and_pulse(parent_attack& attack);
void hover_after(parent_attack& attack);
void bounce_between_edges(parent_attack& attack);
void patrol(parent_attack& attack);

} // namespace flight

} // namespace dornwick
