/*
 * Runs a game frame by frame on a disk and device that outlive it, and audits it on the way. run
 * feeds in one frame of input and then calls catch_up, which adds to the census and checks the
 * numbers; wait is run with the finger held still. relaunch replaces only the game and its audio.
 * Code that drives the game by other means has to call catch_up itself afterwards.
 */
#include "player/abuse/rig.h"

#include "activities/zones/zone_dresser.h"
#include "core/message_box.h"
#include "frame/launch.h"
#include "persistence/save.h"
#include "player/abuse/audit.h"

#include <algorithm>

namespace dornwick {

namespace {

// Drawing costs more than all the rest. A prime, so that no cycle of the game always slips through.
constexpr int idle_frames_per_drawing = 11;

// In the order of `zone`.
constexpr auto zones = std::to_array<std::string_view>(
    {"event", "shop", "soul shop", "costumes", "training", "fishing", "mine", "making", "skill books"});
constexpr std::string_view basic_hunt = "basic hunt";
constexpr std::string_view boss_hunt = "boss hunt";
constexpr std::string_view lower_screen = "lower boxes";

// The order matters: a normal room seen on its lower screen counts as the lower boxes, not as its
// zone.
std::string_view place_of(const game& game) {
    if (game.room() == room_id::hunt) return game.basic_hunt() ? basic_hunt : boss_hunt;
    if (game.on_lower_screen()) return lower_screen;
    const auto* dresser = game.first<portal_system_normal>();
    // add_name serves as an index, so zones has to follow the order of the enumeration.
    if (dresser && game.room() == room_id::normal) return zones[static_cast<std::size_t>(dresser->add_name)];
    return name_of(game.room());
}

void save_and_audit(game& game) {
    save_system(game);
    if (game.exists<save>()) audit_save(game);
}

} // namespace

// Has to list the same names that place_of gives, or a place could never be ticked off. The hunt
// and normal rooms are left out, as they go by finer names there.
std::vector<std::string_view> all_places() {
    std::vector<std::string_view> places{basic_hunt, boss_hunt, lower_screen};
    places.insert(places.end(), zones.begin(), zones.end());
    for (const room_id room : {room_id::start, room_id::village, room_id::waiting_hunt, room_id::waiting_hunt_basics,
                               room_id::waiting_hunt_boss, room_id::waiting_shop}) {
        places.push_back(name_of(room));
    }
    return places;
}

rig::rig(const tables& data, http& server, census& seen, std::uint64_t seed, memory_disk files, saves kept)
    : disk(std::move(files)), data_(data), server_(server), seen_(seen), seed_(seed), seams_(whole_game) {
    // Set before relaunch, which hands the seams to the new game.
    if (kept == saves::audited) seams_.save_system = save_and_audit;
    relaunch();
}

void rig::relaunch() {
    const settings addresses{.store_page = "store", .board_page = "board", .board_events_page = "events"};
    audio_ = {};
    // Each launch takes the next seed, so launches differ but the whole row can be repeated.
    game_ = std::make_unique<dornwick::game>(ports{audio_, server_, device, disk}, data_, addresses, seams_, seed_++);
    // Both marks belong to one game's counting; kept over, they would spoil the frame difference
    // and hide new actors with low ids.
    audited_frame_ = 0;
    newest_counted_ = 0;
    ++seen_.launches;
}

void rig::run(input player) {
    const room_id before = game_->room();
    const rect view = game_->view_area();
    // Kept for wait as well. The upper bound is one less than the size, so the pointer stays on
    // the last pixel.
    finger_ = player.pointer = {std::clamp(player.pointer.x, 0.0, view.width() - 1),
                                std::clamp(player.pointer.y, 0.0, view.height() - 1)};
    game_->run_frame(player);
    catch_up();
    const bool eventful = player.first.pressed || player.answer || game_->room() != before;
    if (eventful || game_->frame() % idle_frames_per_drawing == 0) audit_drawing(*game_);
}

void rig::wait(int frames) {
    for (int i = 0; i < frames && !game_->ended(); ++i) run({.pointer = finger_});
}

void rig::catch_up() {
    // Takes the frames since the last call: from 40 to 43 it is 3, all put down to the place where
    // the game is now.
    const auto frames = game_->frame() - std::exchange(audited_frame_, game_->frame());
    seen_.frames += frames;
    seen_.places[place_of(*game_)] += frames;
    count_newcomers();
    audit_numbers(*game_);
    // The autosave doesn't pass through the seam, and the frame has gone on since: it is made again to be compared.
    const auto* saver = game_->first<save>();
    if (saver && saver->data_save_delay == 0) game_->save_system();
}

void rig::count_newcomers() {
    for (const auto& any : game_->all<actor>()) {
        // Relies on ids growing in the order visited; an actor that comes and goes between two
        // calls isn't counted.
        if (any.id() <= newest_counted_) continue;
        newest_counted_ = any.id();
        ++seen_.types[any.type_name()];
        if (dynamic_cast<const text_box_background*>(&any)) ++seen_.questions[game_->imf];
    }
}

} // namespace dornwick
