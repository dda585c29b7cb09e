/*
 * Picks a room's music when the room starts, plays flagged effects at the end of a step and sets
 * the gains on the audio port. The music mark in sound_table separates tracks from effects: it
 * decides what sound_stop_background() silences and which of the two volumes a sound follows.
 */
#include "frame/settings/sound_ctrl.h"

#include "activities/hunting/basic_hunt.h"
#include "activities/hunting/boss_hunt.h"
#include "activities/zones/zone_dresser.h"
#include "core/game.h"

namespace dornwick {

namespace {

// In the order of sound_flag.
constexpr std::array flagged_sounds{sound::skill_collision, sound::coin, sound::item_drop, sound::item_drop_egg};

std::optional<sound> track_of(zone where) {
    switch (where) {
    case zone::soul_shop: return sound::soul_shop;
    case zone::training: return sound::village;
    case zone::fishing: return sound::fishing;
    case zone::mine: return sound::mine;
    case zone::making:
    case zone::skill_books: return std::nullopt; // whatever plays goes on
    default: return sound::shop;
    }
}

std::optional<sound> track_for_room(const game& game) {
    if (game.in_village() || game.room() == room_id::waiting_hunt || game.room() == room_id::waiting_shop) {
        return sound::village;
    }
    // A dresser's own zone goes before the hunting portals, and a room with none of these falls
    // back to the shop's track.
    if (const auto* dresser = game.first<portal_system_normal>()) return track_of(dresser->add_name);
    if (game.exists<portal_system_hunt_basics>()) return sound::hunting_ground;
    return game.exists<portal_system_hunt_boss>() ? sound::pvp : sound::shop;
}

} // namespace

void sound_ctrl::on_end_step() {
    for (std::size_t flag = 0; flag < flagged_sounds.size(); ++flag) {
        // The flag is cleared as it is read, so several requests within one step give one play and
        // nothing is left over for the next.
        if (std::exchange(game().sound_overlap[flag], false)) game().play(flagged_sounds[flag]);
    }
}

void sound_ctrl::on_room_start() {
    const auto track = track_for_room(game());
    // A track that is already playing is left alone, so it doesn't start afresh between the
    // village and the waiting rooms that share it.
    if (!track || game().ports.audio.playing(*track)) return;
    sound_stop_background(game());
    game().ports.audio.loop(*track);
}

void sound_stop_background(game& game) {
    for (std::size_t i = 0; i < sound_table.size(); ++i) {
        if (sound_table[i].music) game.ports.audio.stop(static_cast<sound>(i));
    }
}

void apply_volumes(game& game) {
    for (std::size_t i = 0; i < sound_table.size(); ++i) {
        const auto which = static_cast<sound>(i);
        if (which == sound::title) continue;
        game.ports.audio.set_gain(which, info(which).music ? game.state.Volume2 : game.state.Volume1,
                                  ramp_milliseconds);
    }
}

} // namespace dornwick
