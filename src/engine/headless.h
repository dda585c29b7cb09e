// Ports for a game without devices: the driver, the tests and the tools run on these.
#pragma once

#include "engine/ports.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Makes no sound, but remembers what loops, so that the game chooses its music as it would with speakers.
class silent_audio : public audio {
public:
    void play(sound /*which*/) override {}
    void loop(sound which) override { looping_.insert(which); }
    void stop(sound which) override { looping_.erase(which); }
    void set_gain(sound /*which*/, double /*gain*/, int /*fade_milliseconds*/) override {}
    bool playing(sound which) const override { return looping_.contains(which); }

private:
    std::set<sound> looping_;
};

// Every request fails at the next poll.
class offline_http final : public http {
public:
    bool connected() const override { return false; }
    request_id get(std::string_view /*path*/) override {
        return failed_.emplace_back(http_answer{request_id{++sent_}}).id;
    }
    request_id post(std::string_view path, std::string /*body*/) override { return get(path); }
    std::vector<http_answer> poll() override { return std::exchange(failed_, {}); }

private:
    std::vector<http_answer> failed_;
    std::uint32_t sent_ = 0;
};

// A device whose clock stands still, and that notes what it is asked to do.
class still_device : public device {
public:
    date_parts local_time() const override { return now; }
    bool is_phone() const override { return false; }
    point display_size() const override { return {1280, 720}; }
    double frame_rate() const override { return 30; }
    void keep_awake() override {}
    void show_performance() override {}
    void open_browser(const std::string& address) override { opened.push_back(address); }
    void warn(std::string_view problem) override { warnings.emplace_back(problem); }

    date_parts now{2026, 1, 15, 12, 0, 0};
    std::vector<std::string> opened;
    std::vector<std::string> warnings;
};

class memory_disk : public disk {
public:
    bool exists(std::string_view path) const override;
    std::optional<std::string> read(std::string_view path) const override;
    void write(std::string_view path, std::string_view bytes) override;
    void rename(std::string_view from, std::string_view to) override;
    void remove(std::string_view path) override;
    void make_folder(std::string_view path) override;
    void sync(std::string_view path) override;

    std::map<std::string, std::string, std::less<>> files;
    std::set<std::string, std::less<>> folders{""};
};

} // namespace engine
