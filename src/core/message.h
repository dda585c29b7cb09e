// The questions that the message box can ask, and the four texts of one.
#pragma once

#include <cstdint>
#include <string>

namespace dornwick {

// frame/confirm.cpp says what OK does for each.
enum class message : std::uint8_t {
    quit = 0,
    notice = 1,
    new_game = 2,
    board = 3,
    key_box_normal = 4,
    key_box_rare = 5,
    key_box_epic = 6,
    mine = 7,
    key_box_unique = 8,
    key_box_legend = 9,
    shop = 11,
    key_package1 = 12,
    key_package2 = 13,
    key_package3 = 14,
    boss = 15,
    party_size = 16,
    soul_shop = 17,
    buy_soul = 18,
    constraint = 19,
    escape = 20,
    fishing = 24,
    sell_mode = 27,
    capacity = 29,
    quest = 30,
    review = 32,
    buy_goods = 33,
    board_events = 35,
    soul_steal = 36,
    costume_shop = 37,
    costume = 38,
    training = 39,
    event_zone = 40,
    event_gift = 41,
    hunting_repeat = 42,
    load_backup = 44,
    nickname = 45,
    making = 46,
    make_item = 48,
    skill_book_shop = 49,
    skill_book_draw = 50,
    special_skill_book_draw = 51,
};

struct dialog {
    std::string ims{};  // title
    std::string ims2{}; // body; "#" breaks a line
    std::string ims_ok{};
    std::string ims_no{};
};

} // namespace dornwick
