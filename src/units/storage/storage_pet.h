// A stored pet: a half-size token on the village's pet page that keeps species, level, experience and grade.
#pragma once

#include "core/draggable.h"
#include "core/records.h"

namespace dornwick {

class storage_pet final : public draggable {
public:
    // Costume and equipment are not kept.
    explicit storage_pet(const pet_record& stored);

    void on_create() override;
    void on_tap() override;
    void on_double_tap() override;
    void on_step() override;
    void on_collisions() override;
    void draw(canvas& screen) const override;

    const pet_record& record() const { return record_; }

private:
    void give_up_soul();

    pet_record record_;
};

} // namespace dornwick
