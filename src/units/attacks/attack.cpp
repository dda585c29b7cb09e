/*
 * Turns a kind number into a parent_attack in the field, pairing the kind with its row of
 * table_attack and a snapshot of the user. Both public launches go through one helper and differ
 * only in whose bonus raises the attack value.
 */
#include "units/attacks/attack.h"

#include "core/game.h"
#include "core/tables.h"
#include "units/attacks/att_decision.h"
#include "units/attacks/parent_attack.h"

namespace dornwick {

namespace {

void launch(unit& user, int number, double push, side bonus_of) {
    const attack_kind* kind = find_attack_kind(number);
    if (!kind) return;
    auto& game = user.game();
    // The facing is left at its default here, because the attack reads it from the user at its own
    // launch.
    const blow carried{.user = user,
                       .team_target = user.team_target,
                       .att = user.carried_attack(bonus_of),
                       .dis = user.total[stat::dis],
                       .att_push = push};
    game.create<parent_attack>(user.position(), *kind, game.tables.table_attack[kind->row_id()], carried);
}

} // namespace

void launch_attack(unit& user, int kind, double push) {
    launch(user, kind, push, user.team_target);
}

void cast_attack(unit& user, int kind, double push) {
    launch(user, kind, push, side::pets);
}

void clear_attacks(game& game) {
    game.destroy_all<parent_attack>();
    game.destroy_all<att_decision>();
}

} // namespace dornwick
