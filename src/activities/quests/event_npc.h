// The two characters of the event zone, who exchange event coins for gift boxes.
#pragma once

#include "core/actor.h"

namespace dornwick {

class event_npc : public actor {
public:
    void on_tap() override;

protected:
    explicit event_npc(spr picture);

private:
    // Whether it speaks of the exchange rather than of collecting. OK makes the exchange either way.
    virtual bool offers_gift() const { return false; }
};

class npc_event1 final : public event_npc {
public:
    npc_event1() : event_npc(spr::npc_event1) {}

private:
    bool offers_gift() const override;
};

class npc_event2 final : public event_npc {
public:
    npc_event2() : event_npc(spr::npc_event2) {}
};

void create_event_npcs(game& game);

// What OK does when either of them has asked.
void exchange_event_coins(game& game);

} // namespace dornwick
