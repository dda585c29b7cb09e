// Plays a game by commands of one line, and answers each with one line of JSON.
#pragma once

#include "drive/report.h"
#include "engine/puppet.h"
#include "host/drawing/hidden_screen.h"

#include <optional>

namespace dornwick {

class driver {
public:
    explicit driver(game& played);

    std::string answer(std::string_view line);

private:
    json obey(std::string_view command, std::string_view rest);
    void act(std::string_view command, std::string_view rest);
    void answer_prompt(std::string_view typed);
    void shoot(std::string_view file);

    game& game_;
    puppet finger_;
    std::optional<host::hidden_screen> screen_; // most runs take no shot
};

} // namespace dornwick
