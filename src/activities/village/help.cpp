/*
 * Shows a help popup that switches between a menu of topics and one open page. guide_num is its
 * whole state: empty means the menu, and a number means that topic's page; on_press and draw both
 * branch on it. The words are looked up by a key built from the topic number, while line counts,
 * places and pictures come from the tables here. A new topic therefore needs a row in pages as
 * well as texts under matching keys.
 */
#include "activities/village/help.h"

#include "core/fonts.h"
#include "core/game.h"

namespace dornwick {

namespace {

constexpr int menu_rows = 8;
constexpr point cell_size{80, 20.12};
constexpr rect close_button{276, 150, 306, 171};
constexpr double line_pitch = 20;

struct page_layout {
    int lines;
    double first_y;
    double text_x = 27;
    double icon_x = 15;
};

constexpr page_layout one_paragraph{1, 90.12};

// Topic n is row n - 1, so inserting a row in the middle renumbers the text keys and illustrations
// of all later topics. The training row is topic 19: three lines at y 40.12, 60.12 and 80.12, with
// text at x 33 and icons at x 7.
constexpr auto pages = std::to_array<page_layout>({
    {6, 40.12},        // moving about
    {6, 40.12},        // stats
    {5, 20.12},        // mixing
    one_paragraph,     // COST
    one_paragraph,     // costumes
    {5, 40.12},        // skill books
    one_paragraph,     // attendance
    one_paragraph,     // ranking
    {7, 20.12},        // the village's icons
    {5, 40.12},        // the hunts' icons
    one_paragraph,     // egg drops
    one_paragraph,     // equipping
    one_paragraph,     // saving
    {3, 40.12},        // soul points
    {2, 40.12},        // memory points
    {2, 40.12},        // the sell bin
    one_paragraph,     // equipment
    one_paragraph,     // pets
    {3, 40.12, 33, 7}, // training
    {4, 40.12},        // fishing
});
constexpr int guide_count = pages.size();

struct illustration {
    int topic;
    double y;
    spr sprite;
    double frame = 0;
    double scale = 0.5;
    double angle = 0;
};

// Each y is matched by hand to a text line of the same topic, 20 apart like line_pitch; a change
// to first_y in pages has to be repeated here. A topic with no row here shows text alone.
constexpr auto illustrations = std::to_array<illustration>({
    {1, 40, spr::item_egg, 0, 1},
    {1, 60, spr::dmg, 0, 1},
    {1, 80, spr::def, 0, 1},
    {1, 100, spr::exp, 0, 1},
    {1, 120, spr::item_money, 0, 1},
    {1, 140, spr::item_room_change, 0, 1},
    {3, 20, spr::lv_info},
    {3, 40, spr::lv_info, 1, 1},
    {3, 60, spr::mix_lock},
    {3, 80, spr::lv_up_poss_image, 2},
    {6, 40, spr::skill_book_lock, 1},
    {6, 60, spr::skill_book_lock},
    {6, 80, spr::item_skill_book1},
    {6, 100, spr::item_skill_book1, 2},
    {9, 20, spr::save_button, 0, 1},
    {9, 40, spr::skill_book_lock},
    {9, 60, spr::ctrl},
    {9, 80, spr::nabe, 0, 0.5, 90},
    {9, 100, spr::friend_item},
    {9, 120, spr::game_end_icon, 0, 1},
    {9, 140, spr::home_movement, 0, 1},
    {10, 40, spr::hunting_wave},
    {10, 60, spr::hunting_repeat_icon},
    {10, 80, spr::hunting_escape},
    {10, 100, spr::passive_buff_icon},
    {10, 120, spr::zone_penalty_icon},
    {14, 40, spr::soul_point},
    {14, 60, spr::soul_steal},
    {15, 40, spr::memory_point},
    {16, 40, spr::item_wastebasket},
    {19, 40, spr::training_dps_icon},
    {19, 60, spr::training_dps_icon, 1},
    {19, 80, spr::training_dps_icon, 2},
    {20, 40, spr::fish_consume_item},
    {20, 60, spr::fish_consume_item},
    {20, 80, spr::fish_consume_item, 1},
});

// The topics run down the columns.
constexpr rect cell_of(int topic) {
    // Topics count from 1, hence the subtraction. Topic 11 gives column 1 and row 2, so its cell
    // starts at x 80, y 50.24.
    const int column = (topic - 1) / menu_rows;
    const int row = (topic - 1) % menu_rows;
    return rect::at({cell_size.x * column, 10 + cell_size.y * row}, cell_size);
}

// Tests the same cells that draw_menu puts the titles in, so what is pressed and what is drawn
// cannot drift apart.
std::optional<int> topic_at(point place) {
    for (int topic = 1; topic <= guide_count; ++topic) {
        if (cell_of(topic).contains(place)) return topic;
    }
    return std::nullopt;
}

// Topic 3 has its title under guide3_title0 and its first line under guide3_guide0.
std::string key_for(int topic, const std::string& piece) {
    return "guide" + std::to_string(topic) + "_" + piece;
}

} // namespace

guide_icon1::guide_icon1() {
    sprite = spr::guide_icon1;
    depth = -990;
}

void guide_icon1::on_press(point at) {
    // An open page is checked first, so a press anywhere on it, even where the menu has its close
    // button, goes back to the menu.
    if (guide_num) {
        guide_num.reset();
    } else if (close_button.contains(at)) {
        game().close_popups();
    } else {
        guide_num = topic_at(at);
        // A press between or beyond the cells leaves the menu open and makes no sound.
        if (!guide_num) return;
    }
    game().play(sound::click);
}

void guide_icon1::draw(canvas& screen) const {
    if (guide_num) return draw_page(screen, *guide_num);
    draw_menu(screen);
}

void guide_icon1::draw_menu(canvas& screen) const {
    const auto draw_title = [&](int topic, point at) {
        screen.text(at, game().texts.guide(key_for(topic, "title0")), centred(font2, white, 0.5));
    };
    draw_self(screen);
    for (int topic = 1; topic <= guide_count; ++topic) draw_title(topic, cell_of(topic).centre());
    // Topic 0 has no page; its title is the label inside close_button.
    draw_title(0, {291, 160});
}

void guide_icon1::draw_page(canvas& screen, int topic) const {
    constexpr double without_close_button = 1;
    screen.sprite(sprite, position(), {.frame = without_close_button});

    const page_layout& layout = pages[static_cast<std::size_t>(topic - 1)];
    for (int line = 0; line < layout.lines; ++line) {
        const std::string words = game().texts.guide(key_for(topic, "guide" + std::to_string(line)));
        screen.text({layout.text_x, layout.first_y + line_pitch * line}, screen.text_auto_Line_down(words, 550, 600),
                    label(font2, white, 0.5));
    }
    for (const auto& icon : illustrations) {
        if (icon.topic != topic) continue;
        screen.sprite(icon.sprite, {layout.icon_x, icon.y}, {icon.frame, {icon.scale, icon.scale}, icon.angle});
    }
}

} // namespace dornwick
