// One hit of an attack: an unseen box that strikes the nearest enemies inside it, in one or more volleys.
#pragma once

#include "units/attacks/blow.h"

#include <vector>

namespace dornwick {

struct attack_row;

// Its volleys run on when the attack has ended or its user has died.
class att_decision final : public actor {
public:
    att_decision(const attack_row& row, const blow& carried);

private:
    void volley();
    void strike(unit& victim);
    void knock_back(unit& victim, bool critical);

    const attack_row& row_;
    const blow carried_;
    std::vector<handle<unit>> near_order_; // as of the first volley: who comes later is never hit
    int now_att_num_ = 0;                  // volleys so far
    alarm volley_{this, &att_decision::volley};
};

// Rolls for the row's buff and gives it to those whom the row names. `struck` is the unit just hit, if any.
void roll_buff(game& game, const attack_row& row, const blow& carried, unit* struck = nullptr);

} // namespace dornwick
