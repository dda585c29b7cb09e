// The store icon: dragged onto a pet, it turns the pet into a storage token.
#pragma once

#include "core/draggable.h"

namespace dornwick {

class friend_item final : public draggable {
public:
    friend_item();

    void on_create() override;
    void on_step() override;
    void on_collisions() override;
};

} // namespace dornwick
