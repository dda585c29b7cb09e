// The running simulation: all instances, the current room and its camera, and the order of a frame.
#pragma once

#include "engine/chance.h"
#include "engine/input.h"
#include "engine/instance.h"
#include "engine/ports.h"
#include "engine/roster.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class surface;

constexpr int frames_per_second = 30;

inline int frames_in(double seconds) {
    return static_cast<int>(to_whole(seconds * frames_per_second));
}

struct prompt {
    request_id id{};
    std::string question;
};

namespace detail {

// The events that have a roster of their own, so that an instance costs nothing in those it doesn't override.
enum event : std::uint8_t {
    begin_step,
    alarms,
    press,
    tap,
    double_tap,
    double_release,
    keys,
    answers,
    step,
    collisions,
    end_step,
    event_count
};

template <class T>
constexpr std::array<bool, event_count> events_of() {
// A handler that T inherits unchanged is still a member of instance.
#define ENGINE_OVERRIDES(handler)                                                                                      \
    !requires {                                                                                                        \
        requires std::same_as<decltype(&T::handler), decltype(&instance::handler)>;                                    \
    }
    std::array<bool, event_count> heard{};
    heard[begin_step] = ENGINE_OVERRIDES(on_begin_step);
    heard[press] = ENGINE_OVERRIDES(on_press);
    heard[tap] = ENGINE_OVERRIDES(on_tap);
    heard[double_tap] = ENGINE_OVERRIDES(on_double_tap);
    heard[double_release] = ENGINE_OVERRIDES(on_double_release);
    heard[keys] = ENGINE_OVERRIDES(on_key);
    heard[answers] = ENGINE_OVERRIDES(on_http) || ENGINE_OVERRIDES(on_prompt);
    heard[step] = ENGINE_OVERRIDES(on_step);
    heard[collisions] = ENGINE_OVERRIDES(on_collisions);
    heard[end_step] = ENGINE_OVERRIDES(on_end_step);
#undef ENGINE_OVERRIDES
    return heard;
}

std::size_t next_type_number();

template <class T>
std::size_t type_number() {
    static const std::size_t number = next_type_number();
    return number;
}

// The instances of a class and of all classes derived from it. Gathered when it is first asked for.
struct family : roster {
    bool (*admits)(const instance&) = nullptr;
};

} // namespace detail

class world {
public:
    world(const engine::ports& outside, std::uint64_t seed);
    world(const world&) = delete;
    world& operator=(const world&) = delete;
    virtual ~world();

    void run_frame(const input& player = {});
    void draw(surface& target) const;
    std::int64_t frame() const { return frame_; }

    // Passes the arguments to T's constructor, then runs its on_create().
    template <std::derived_from<instance> T, class... Arguments>
    T& create(point at = {}, Arguments&&... arguments) {
        T* made = new T(std::forward<Arguments>(arguments)...);
        admit(std::unique_ptr<instance>{made}, at, detail::type_number<T>(), detail::events_of<T>());
        return *made;
    }
    // For what there must be only one of.
    template <class T, class... Arguments>
    T& create_unless_exists(point at = {}, Arguments&&... arguments) {
        T* existing = first<T>();
        return existing ? *existing : create<T>(at, std::forward<Arguments>(arguments)...);
    }

    // A type or a family, in creation order, without touching any other instance.
    template <class T>
    members_of<T> all() {
        return members_of<T>{family_of<T>()};
    }
    template <class T>
    members_of<const T> all() const {
        return members_of<const T>{family_of<T>()};
    }
    template <class T>
    T* first() {
        return all<T>().first();
    }
    template <class T>
    const T* first() const {
        return all<T>().first();
    }
    template <class T>
    int count() const {
        return family_of<T>().living;
    }
    template <class T>
    bool exists() const {
        return count<T>() > 0;
    }
    template <class T>
    void destroy_all() {
        for (T& each : all<T>()) each.destroy();
    }

    const pointer_state& pointer() const { return pointer_; }
    rect room_area() const { return rect::at({}, room_size_); }
    rect view_area() const { return rect::at(view, view_size_); }

    // While a prompt is open it takes all presses and keys. Its answer comes to on_prompt().
    request_id open_prompt(std::string question);
    const std::optional<engine::prompt>& prompt() const { return prompt_; }

    void end_game() { ended_ = true; }
    bool ended() const { return ended_; }

    point view; // the camera's top left corner
    random_source random;
    const engine::ports ports;

protected:
    // At the end of the frame the room is left, all that is not persistent goes, and set_up_room() builds the next.
    void request_room_change() { room_change_due_ = true; }
    void change_room();
    virtual void set_up_room() = 0;
    void resize_room(point room_size, point view_size);

private:
    friend class instance;

    template <class T>
    const roster& family_of() const {
        const std::size_t number = detail::type_number<T>();
        if (number < family_by_type_.size() && family_by_type_[number]) return *family_by_type_[number];
        return gather(number, [](const instance& each) { return dynamic_cast<const T*>(&each) != nullptr; });
    }
    const roster& gather(std::size_t type, bool (*admits)(const instance&)) const;
    void admit(std::unique_ptr<instance> made, point at, std::size_t type, std::array<bool, detail::event_count> heard);
    void dismiss(instance& leaving);
    const std::vector<roster*>& rosters_of(const instance& member);
    void sweep();

    void read_pointer(const input& player);
    void send_input(const input& player);
    void send_answers(const input& player);
    members_of<instance> listeners(detail::event event) const { return members_of<instance>{listeners_[event]}; }
    members_of<instance> everyone() const { return members_of<instance>{everyone_}; }

    std::vector<std::unique_ptr<instance>> owned_;
    roster everyone_;
    std::array<roster, detail::event_count> listeners_;
    mutable std::vector<std::unique_ptr<detail::family>> families_;
    mutable std::vector<const detail::family*> family_by_type_;
    std::vector<std::unique_ptr<detail::kind>> kind_by_type_;
    std::vector<std::unique_ptr<detail::slot>> slots_;
    std::vector<detail::slot*> free_slots_;
    instance_id last_id_ = 0;

    pointer_state pointer_;
    std::optional<engine::prompt> prompt_;
    std::uint32_t prompts_opened_ = 0;
    point room_size_;
    point view_size_;
    std::int64_t frame_ = 0;
    bool room_change_due_ = false;
    bool ended_ = false;
};

} // namespace engine
