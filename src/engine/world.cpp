/*
 * Runs the frame loop over instances that the world owns and that rosters point to. admit() enters
 * a newcomer in the rosters its class belongs to, dismiss() only marks it gone and lowers their
 * counts, and sweep() removes it at the end of the frame. Because of this delay, handlers may
 * create and destroy freely while a roster is being walked. Families are gathered on first request
 * and kept up to date from then on.
 */
#include "engine/world.h"

#include "engine/canvas.h"

#include <algorithm>
#include <atomic>

namespace engine {

// What the world has worked out about one concrete class.
struct detail::kind {
    // The same for all instances of the class: everyone, the events it listens to, and the
    // families that admit it.
    std::vector<roster*> rosters;
    // How many of families_ this class has been tested against; later ones are still to be asked.
    std::size_t families_asked = 0;
};

std::size_t detail::next_type_number() {
    static std::atomic<std::size_t> count;
    return count++;
}

world::world(const engine::ports& outside, std::uint64_t seed) : random(seed), ports(outside) {}

world::~world() = default;

void world::run_frame(const input& player) {
    // Checked only here: a game that ends during a frame still finishes that frame.
    if (ended_) return;
    ++frame_;
    read_pointer(player);
    for (auto& each : everyone()) each.previous = each.position();

    for (auto& each : listeners(detail::begin_step)) each.on_begin_step();
    for (auto& each : listeners(detail::alarms)) each.run_alarms();
    send_input(player);
    send_answers(player);
    // By index, so that what is made during the step takes its own before anyone sees it.
    const auto& stepping = listeners_[detail::step].members;
    // The size is read anew on each pass because on_step() may create instances and so grow the
    // vector. The instances themselves do not move.
    for (std::size_t next = 0; next < stepping.size();) {
        instance& each = *stepping[next++];
        if (each.alive()) each.on_step();
    }
    for (auto& each : everyone()) each.move();
    for (auto& each : listeners(detail::collisions)) each.on_collisions();
    for (auto& each : listeners(detail::end_step)) each.on_end_step();
    for (auto& each : everyone()) each.animate();

    // Comes before the sweep, so that what the old room leaves behind is freed in this same frame.
    if (room_change_due_) change_room();
    sweep();
}

void world::read_pointer(const input& player) {
    const bool was_held = pointer_.held;
    // From view to room: with the view at {640, 0}, a finger at {10, 20} is at {650, 20}.
    pointer_.at = view + player.pointer;
    pointer_.pressed = player.first.pressed && !prompt_;
    pointer_.double_pressed = player.second.pressed && !prompt_;
    pointer_.double_released = player.second.released && !prompt_;
    // A prompt that opens under the finger lifts it, so that nothing stays grabbed.
    pointer_.released = (was_held || pointer_.pressed) && (player.first.released || prompt_);
    // A press and a release in one frame set both flags and leave nothing held.
    pointer_.held = (was_held || pointer_.pressed) && !pointer_.released;
}

void world::send_input(const input& player) {
    // Read before the presses are sent: a prompt that one of them opens does not swallow this
    // frame's keys.
    const bool prompting = prompt_.has_value();
    const instance_id newest = last_id_; // a press never reaches what it has just made
    const auto send_under_pointer = [&](detail::event event, void (instance::*handler)()) {
        for (auto& each : listeners(event)) {
            if (each.id_ <= newest && each.box().contains(pointer_.at)) (each.*handler)();
        }
    };
    if (pointer_.pressed) {
        for (auto& each : listeners(detail::press)) each.on_press(pointer_.at);
        send_under_pointer(detail::tap, &instance::on_tap);
    }
    if (pointer_.double_pressed) send_under_pointer(detail::double_tap, &instance::on_double_tap);
    if (pointer_.double_released) send_under_pointer(detail::double_release, &instance::on_double_release);
    if (prompting) return;
    for (const key pressed : player.keys) {
        for (auto& each : listeners(detail::keys)) each.on_key(pressed);
    }
}

void world::send_answers(const input& player) {
    for (const auto& answer : ports.http.poll()) {
        for (auto& each : listeners(detail::answers)) each.on_http(answer);
    }
    if (prompt_ && player.answer) {
        // The prompt is closed before anyone hears the answer, so that a handler can open the next
        // one without losing it.
        const request_id answered = prompt_->id;
        prompt_.reset();
        for (auto& each : listeners(detail::answers)) each.on_prompt(answered, *player.answer);
    }
}

request_id world::open_prompt(std::string question) {
    // Replaces a prompt that is still open, whose id then gets no answer. Ids start at 1.
    prompt_ = {request_id{++prompts_opened_}, std::move(question)};
    return prompt_->id;
}

void world::change_room() {
    // Cleared first, so that a request made during the change is kept for the next frame.
    room_change_due_ = false;
    for (auto& each : everyone()) each.on_room_end();
    for (auto& each : everyone()) {
        if (!each.persistent) dismiss(each);
    }
    view = {};
    set_up_room();
    // Reaches the persistent instances as well as those that set_up_room() has just made.
    for (auto& each : everyone()) each.on_room_start();
}

void world::resize_room(point room_size, point view_size) {
    room_size_ = room_size;
    view_size_ = view_size;
}

void world::draw(surface& target) const {
    std::vector<const instance*> shown;
    for (const auto& each : everyone()) {
        if (each.visible) shown.push_back(&each);
    }
    // Greatest depth first, so that lower depths cover it. A stable sort keeps creation order
    // among equals.
    std::ranges::stable_sort(shown, std::ranges::greater{}, &instance::depth);
    canvas screen{target, view_area()};
    for (const auto* each : shown) each->draw(screen);
}

void world::admit(std::unique_ptr<instance> made, point at, std::size_t type,
                  std::array<bool, detail::event_count> heard) {
    instance& newcomer = *owned_.emplace_back(std::move(made));
    if (type >= kind_by_type_.size()) kind_by_type_.resize(type + 1);
    auto& kind = kind_by_type_[type];
    if (!kind) {
        kind = std::make_unique<detail::kind>();
        kind->rosters.push_back(&everyone_);
        // events_of() cannot tell this from the type, so the first instance of a class decides for
        // the whole class.
        heard[detail::alarms] = newcomer.alarms_ != nullptr;
        for (std::size_t event = 0; event < heard.size(); ++event) {
            if (heard[event]) kind->rosters.push_back(&listeners_[event]);
        }
    }
    if (free_slots_.empty()) free_slots_.push_back(slots_.emplace_back(std::make_unique<detail::slot>()).get());

    newcomer.world_ = this;
    newcomer.kind_ = kind.get();
    newcomer.slot_ = free_slots_.back();
    free_slots_.pop_back();
    // Ids only rise and are not reused, unlike slots; 0 marks an empty slot.
    newcomer.slot_->occupant = newcomer.id_ = ++last_id_;
    newcomer.move_to(at);
    newcomer.previous = at;
    for (roster* list : rosters_of(newcomer)) {
        list->members.push_back(&newcomer);
        ++list->living;
    }
    // Last, because on_create() may already look itself up in the world or create others.
    newcomer.on_create();
}

// Must run once for each instance: a second call would lower the counts again and free the slot
// twice.
void world::dismiss(instance& leaving) {
    leaving.alive_ = false;
    leaving.slot_->occupant = 0;
    free_slots_.push_back(leaving.slot_);
    // Also catches up with families gathered since the class was last looked at, so that their
    // counts drop too.
    for (roster* list : rosters_of(leaving)) --list->living;
}

// Each pair of a class and a family is tested once, the first time that it matters.
const std::vector<roster*>& world::rosters_of(const instance& member) {
    auto& kind = *member.kind_;
    for (; kind.families_asked < families_.size(); ++kind.families_asked) {
        auto& family = *families_[kind.families_asked];
        if (family.admits(member)) kind.rosters.push_back(&family);
    }
    return kind.rosters;
}

const roster& world::gather(std::size_t type, bool (*admits)(const instance&)) const {
    // Held by pointer, since the rosters of a kind keep its address while families_ grows.
    auto& family = *families_.emplace_back(std::make_unique<detail::family>());
    family.admits = admits;
    for (auto& each : everyone()) {
        if (admits(each)) family.members.push_back(&each);
    }
    family.living = static_cast<int>(family.members.size());
    // Type 5 in a table of 3 makes it 6 long, with null for types not asked for yet.
    if (type >= family_by_type_.size()) family_by_type_.resize(type + 1);
    family_by_type_[type] = &family;
    return family;
}

void world::sweep() {
    // With 43 owned and 40 living there is work to do; with equal numbers no one has gone.
    if (everyone_.living == std::ssize(owned_)) return;
    const auto gone = [](const auto& each) { return !each->alive(); };
    const auto tidy = [&](roster& list) {
        if (list.living != std::ssize(list.members)) std::erase_if(list.members, gone);
    };
    tidy(everyone_);
    for (auto& list : listeners_) tidy(list);
    for (auto& family : families_) tidy(*family);
    // Last, because the rosters hold plain pointers that the test for the gone still reads.
    std::erase_if(owned_, gone);
}

} // namespace engine
