// What whoever ships the game may choose. An address that is left empty opens nothing.
#pragma once

#include <array>
#include <string>

namespace dornwick {

struct settings {
    std::string store_page{};
    std::string board_page{};
    std::string board_events_page{};
    std::string banner_id{};
    std::array<std::string, 4> developer_codes{"384750kq862", "384750kqq862", "384750kqqq862", "384750kqqqq862"};
};

} // namespace dornwick
