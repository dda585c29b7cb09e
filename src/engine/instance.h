// The base of everything that lives in a room, with its handles and alarms.
#pragma once

#include "engine/assets.h"
#include "engine/colour.h"
#include "engine/geometry.h"
#include "engine/input.h"

#include <concepts>
#include <cstdint>
#include <string>

namespace engine {

class canvas;
class instance;
class world;
struct http_answer;
enum class request_id : std::uint32_t;

// Given in creation order and never reused.
using instance_id = std::uint64_t;

namespace detail {
// Outlives its occupant, so that a handle can find out that the occupant is gone.
struct slot {
    instance_id occupant = 0;
};
struct kind;
} // namespace detail

// A countdown in frames, declared as a member:  alarm respawn_{this, &hunting_wave::bring_wave};
// It fires in the frame in which it goes from 1 to 0, so one that is set to 0 never does.
class alarm {
public:
    template <std::derived_from<instance> Owner>
    alarm(Owner* owner, void (Owner::*action)()) : alarm(owner) {
        action_ = static_cast<void (instance::*)()>(action);
    }
    // Without an action, for a wait that is only asked whether it still runs.
    explicit alarm(instance* owner);
    alarm(const alarm&) = delete;
    alarm& operator=(const alarm&) = delete;

    void set(int frames) { left_ = frames; }
    int left() const { return left_; }
    bool running() const { return left_ > 0; }

private:
    friend class instance;

    void (instance::*action_)() = nullptr;
    alarm* next_ = nullptr;
    int left_ = 0;
};

class instance {
public:
    instance() = default;
    instance(const instance&) = delete;
    instance& operator=(const instance&) = delete;
    virtual ~instance() = default;

    // Events, in the order of a frame; alarms fire after the begin step. An instance that is made during an event
    // first meets that event in the next frame, except for the step, which it takes in this one.
    virtual void on_begin_step() {}
    virtual void on_press(point /*anywhere*/) {}
    virtual void on_tap() {}
    virtual void on_double_tap() {}
    virtual void on_double_release() {}
    virtual void on_key(key /*pressed*/) {}
    virtual void on_http(const http_answer& /*answer*/) {}
    virtual void on_prompt(request_id /*prompt*/, const std::string& /*typed*/) {}
    virtual void on_step() {}
    virtual void on_collisions() {} // everything has moved: the time to test what touches
    virtual void on_end_step() {}
    virtual void on_animation_end() {}
    virtual void on_room_end() {}
    virtual void on_room_start() {}
    virtual void draw(canvas& screen) const { draw_self(screen); }

    // Runs at once when it is made. Unlike the constructor, it can reach the world.
    virtual void on_create() {}
    // Runs on destroy(), when it already counts as gone; not when it merely ends with its room.
    virtual void on_destroy() {}

    // The name of its class, unless one class serves many types.
    virtual std::string type_name() const;

    // It counts as gone at once; its memory lasts to the end of the frame.
    void destroy();
    bool alive() const { return alive_; }
    instance_id id() const { return id_; }

    point position() const { return {x, y}; }
    void move_to(point to) { x = to.x, y = to.y; }
    // Lands on the goal when that is nearer than the step, and turns `direction` along the step.
    void step_toward(point goal, double step);
    point velocity() const { return heading(direction) * speed; }
    void set_velocity(point to);

    // The sprite's size and origin, scaled; turning plays no part.
    point size() const;
    point origin() const;
    rect box() const;
    bool touches(const instance& other) const { return box().overlaps(other.box()); }

    void draw_self(canvas& screen) const;

    double x = 0;
    double y = 0;
    point previous; // where it stood when the frame began

    // Applied after the step: gravity to the velocity, then the velocity to the position.
    double speed = 0;
    double direction = 0;
    double gravity = 0;
    double gravity_direction = 270;

    spr sprite = no_sprite;
    double image_index = 0;
    double image_speed = 0;
    point image_scale{1, 1};
    double image_angle = 0;
    double image_alpha = 1;
    colour image_blend = white;
    int depth = 0; // lower draws on top; among equals, the newer
    bool visible = true;
    bool persistent = false; // outlives room changes

protected:
    world& home() const { return *world_; }

private:
    friend class alarm;
    friend class world;
    template <class>
    friend class handle;

    void run_alarms();
    void move();
    void animate();

    bool alive_ = true;
    instance_id id_ = 0;
    world* world_ = nullptr;
    detail::slot* slot_ = nullptr;
    detail::kind* kind_ = nullptr;
    alarm* alarms_ = nullptr;
};

inline rect instance::box() const {
    const auto& shape = info(sprite);
    const point from{x - shape.origin.x * image_scale.x, y - shape.origin.y * image_scale.y};
    const point to{from.x + shape.size.x * image_scale.x, from.y + shape.size.y * image_scale.y};
    return {from.x < to.x ? from.x : to.x, from.y < to.y ? from.y : to.y, from.x < to.x ? to.x : from.x,
            from.y < to.y ? to.y : from.y};
}

// The way to keep an instance beyond the current frame: it turns empty as soon as the instance is gone.
template <class T>
class handle {
public:
    handle() = default;
    handle(T& target) : target_(&target), slot_(target.slot_), id_(target.id_) {}

    T* get() const { return slot_ && slot_->occupant == id_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    bool is(const instance& other) const { return id_ == other.id_; }

private:
    T* target_ = nullptr;
    const detail::slot* slot_ = nullptr;
    instance_id id_ = 0;
};

} // namespace engine
