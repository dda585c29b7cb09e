// The one value that holds a whole game: the world and its ports, the player's state, the tables and the texts.
#pragma once

#include "core/actor.h"
#include "core/catalogue.h"
#include "core/message.h"
#include "core/rooms.h"
#include "core/seams.h"
#include "core/settings.h"
#include "core/state.h"
#include "engine/world.h"

#include <array>

namespace dornwick {

class controller;
struct tables;

// Sounds that many instances may ask for in one frame, and that are played once for all of them.
enum class sound_flag : std::uint8_t { hit, coin, item_drop, egg_drop };

class game final : public world {
public:
    // Starts in the title room. frame/launch.h makes one with everything in place.
    game(const engine::ports& outside, const dornwick::tables& data, dornwick::settings chosen,
         const dornwick::seams& above, std::uint64_t seed);

    room_id room() const { return room_; }
    bool in_village() const { return room_ == room_id::village; }
    bool on_lower_screen() const { return view.y >= screen_size.y; }
    // At the end of this frame, without a fade.
    void room_goto(room_id target);
    // Does nothing while a fade runs.
    void room_goto_fade(room_id target);
    bool fading() const;

    // Nearly every control waits while a popup is open; those that lead to another room also wait for fades.
    bool popup_open() const;
    bool busy() const { return popup_open() || fading(); }
    // The press that closes them still finds a popup open, so that it doesn't reach the control beneath.
    void close_popups();

    // Opens the message box, unless it is open already.
    void m_s(message id, dialog words);
    // Opens a text prompt; on_prompt() gets the answer with this id. Check can_ask_text() first.
    request_id ask_text(std::string question);
    bool can_ask_text() const;

    void play(sound effect) { ports.audio.play(effect); }
    void raise(sound_flag flag) { sound_overlap[static_cast<std::size_t>(flag)] = true; }
    void open_page(const std::string& address);

    // Writes the whole save set, with all that the player has been given so far, and restarts the autosave count.
    void save_system() { seams.save_system(*this); }
    // Writes only these members of `state` to the main save file:  save_at_once(state.nickname)
    void save_at_once(const auto&... variables) { seams.save_at_once(*this, {&variables...}); }

    controller& system() { return *system_; }
    const controller& system() const { return *system_; }
    bool basic_hunt() const { return exists<basic_hunt_marker>(); }

    game_state state;
    catalogue texts;
    const dornwick::tables& tables;
    const dornwick::settings settings;
    const dornwick::seams seams;

    message imf = message::quit;         // the box that was opened last
    dialog asked;                        // the texts that m_s() was given last
    handle<actor> inspected;             // the pet, monster or item whose numbers the top bar shows
    std::array<bool, 4> sound_overlap{}; // by sound_flag: those raised in this frame

private:
    friend class controller;

    void set_up_room() override;

    room_id room_ = room_id::start;
    room_id next_room_ = room_id::start;
    controller* system_ = nullptr; // lives as long as the game
};

game& actor::game() {
    return static_cast<dornwick::game&>(home());
}

const game& actor::game() const {
    return static_cast<const dornwick::game&>(home());
}

} // namespace dornwick
