// The outside world as the engine sees it. The host fills these with real devices, tests with fakes.
#pragma once

#include "engine/assets.h"
#include "engine/calendar.h"
#include "engine/disk.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class audio {
public:
    virtual ~audio() = default;
    virtual void play(sound which) = 0;
    virtual void loop(sound which) = 0;
    virtual void stop(sound which) = 0;
    // Holds for what is playing and for every later play. Every sound starts at gain 1.
    virtual void set_gain(sound which, double gain, int fade_milliseconds) = 0;
    virtual bool playing(sound which) const = 0;
};

// Names one HTTP request or one prompt. No request has the id that a default-made one holds.
enum class request_id : std::uint32_t {};

struct http_answer {
    request_id id{};
    bool completed = false; // false when no answer came at all
    int status = 0;
    std::string body{};

    bool ok() const { return completed && status >= 200 && status < 300; }
};

// Requests to the game's own server, by path below its address. Never blocks; every request is answered once.
class http {
public:
    virtual ~http() = default;
    virtual bool connected() const = 0;
    virtual request_id get(std::string_view path) = 0;
    // The body is sent as it stands, as a form.
    virtual request_id post(std::string_view path, std::string body) = 0;
    // The answers that have arrived since the last call.
    virtual std::vector<http_answer> poll() = 0;
};

// An advertising service, in pixels of the display.
class banner_service {
public:
    virtual ~banner_service() = default;
    virtual void initialise(std::string_view unit_id) = 0;
    virtual void add(std::string_view unit_id, int kind) = 0;
    virtual point size() const = 0;
    virtual void move(point to) = 0;
};

class device {
public:
    virtual ~device() = default;
    virtual date_parts local_time() const = 0;
    virtual bool is_phone() const = 0;
    virtual point display_size() const = 0;
    virtual double frame_rate() const = 0;
    virtual void keep_awake() = 0;
    virtual void show_performance() = 0;
    virtual void open_browser(const std::string& address) = 0;
    // Tells whoever started the game of a failure that play goes on after.
    virtual void warn(std::string_view problem) = 0;
    // Null where there is no provider.
    virtual banner_service* banners() { return nullptr; }
};

struct ports {
    engine::audio& audio;
    engine::http& http;
    engine::device& device;
    engine::disk& disk;
};

} // namespace engine
