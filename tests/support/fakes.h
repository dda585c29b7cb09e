// Ports that let a test hear the game and play its server.
#pragma once

#include "core/prelude.h"
#include "engine/headless.h"

namespace dornwick {

class heard_audio final : public silent_audio {
public:
    void play(sound which) override { played.push_back(which); }
    void set_gain(sound which, double gain, int /*fade_milliseconds*/) override { gains[which] = gain; }

    std::vector<sound> played;
    std::map<sound, double> gains;
};

// Requests wait until the test answers them.
class scripted_http final : public http {
public:
    struct request {
        request_id id;
        std::string path;
        std::string body;
    };

    bool connected() const override { return online; }
    request_id get(std::string_view path) override { return post(path, {}); }
    request_id post(std::string_view path, std::string body) override {
        waiting.push_back({request_id{++sent_}, std::string{path}, std::move(body)});
        return waiting.back().id;
    }
    std::vector<http_answer> poll() override { return std::exchange(answers_, {}); }

    // Answers every waiting request for a path; status 0 is a failure to connect. Tells how many there were.
    int answer(std::string_view path, const std::string& body, int status = 200) {
        return static_cast<int>(std::erase_if(waiting, [&](const request& each) {
            if (each.path == path) answers_.push_back({each.id, status != 0, status, body});
            return each.path == path;
        }));
    }

    bool online = true;
    std::vector<request> waiting;

private:
    std::vector<http_answer> answers_;
    std::uint32_t sent_ = 0;
};

} // namespace dornwick
