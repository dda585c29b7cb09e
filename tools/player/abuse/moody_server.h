// A server that answers well, badly, late or not at all, as its mood takes it.
#pragma once

#include "core/prelude.h"
#include "engine/chance.h"
#include "engine/ports.h"

#include <map>

namespace dornwick {

struct tables;

class moody_server final : public http {
public:
    static constexpr std::string_view load_code = "31415926";

    moody_server(const tables& data, std::uint64_t seed) : data_(data), random_(seed) {}

    // Also forgets the requests under way, as a relaunch would.
    void change_mood();
    // One that it has published lately.
    const std::string& coupon() const { return coupon_; }

    bool connected() const override { return mood_ != mood::offline; }
    request_id get(std::string_view path) override { return post(path, {}); }
    request_id post(std::string_view path, std::string body) override;
    std::vector<http_answer> poll() override;

private:
    enum class mood : std::uint8_t { good, bad, silent, offline };
    struct pending {
        int frames_left;
        http_answer answer;
    };

    // Nothing for a file that it doesn't have.
    std::optional<std::string> serve(std::string_view path, const std::string& body);
    std::string time();
    std::string coupon_goods();
    void spoil(http_answer& answer);

    const tables& data_;
    random_source random_;
    mood mood_ = mood::good;
    std::vector<pending> under_way_;
    std::uint32_t sent_ = 0;

    double date_ = make_date({2026, 1, 15, 12, 0, 0}).value_or(0);
    std::string coupon_;
    std::map<std::string, std::string, std::less<>> uploads_;
};

} // namespace dornwick
