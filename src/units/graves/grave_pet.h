// What a dead pet leaves: a grave that keeps its whole record until it is revived.
#pragma once

#include "core/actor.h"
#include "core/records.h"

namespace dornwick {

enum class revival : std::uint8_t { none, free, with_penalty };

// Falls from the sky at the x that it is made at.
class grave_pet final : public actor {
public:
    explicit grave_pet(const pet_record& buried);

    void on_create() override;
    void on_step() override;
    void on_end_step() override;

    const pet_record& record() const { return record_; }

    revival resurrection = revival::none; // carried out at the end of the frame

private:
    pet_record record_;
};

} // namespace dornwick
