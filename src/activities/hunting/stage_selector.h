// What basic and boss hunts share: the road from a type to a stage, into its fight and back, and the progress.
#pragma once

#include "activities/hunting/tile_strip.h"

#include <span>

namespace dornwick {

enum class selector_screen : std::uint8_t { types, stages, fight, lock_notice };

// An element or a kind of boss.
struct hunt_type {
    std::string_view label;
    std::string_view type_name; // with a stage's number, the name of its row
    int map_max = 0;            // how many stages it has
};

// Follows the player into the fight, where `portal_num` is the chosen stage, counted from 0.
class stage_selector : public tile_strip {
public:
    void on_step() override;
    void on_room_start() override;

    int stage_number() const { return portal_num + 1; }

    selector_screen setting_type = selector_screen::types;

protected:
    explicit stage_selector(spr emblems);

    virtual hunt_type type(int index) const = 0;
    virtual void choose_type() { show(selector_screen::stages); }
    // All of the fighting room but its monsters.
    virtual void prepare_fight() = 0;
    virtual void leave_fight() = 0;

    void draw_tile(canvas& screen, int tile, point centre) const override;
    bool can_leave() const override;
    void leave() override;
    void show(selector_screen next);
    void choose(int tile) override;

    std::span<int> progress; // the highest stage cleared of each type, in the game's state

private:
    int tile_count() const override;
    bool can_choose(int tile) const override;
    void credit_progress();

    spr emblems_;
    bool map_open_on_ = false; // this fight has had monsters, so an empty field is a victory
};

} // namespace dornwick
