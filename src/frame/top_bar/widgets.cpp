/*
 * Lays out the top bar's five widgets from one table and sends the party to the place behind the
 * widget that is tapped. top_bar creates the widgets, and at each end step they and the bar move
 * to the view. The numbers come from real_time_info, except for the gold, which is read from the
 * game state. A refused departure leaves its reason in the bar's lock_type, from which
 * show_constraint() finds the page to open.
 */
#include "frame/top_bar/widgets.h"

#include "core/fonts.h"
#include "core/game.h"
#include "frame/top_bar/real_time_info.h"
#include "units/party.h"

#include <algorithm>
#include <variant>

namespace dornwick {

namespace {

struct widget_row {
    std::string_view type_name;
    double x;
    spr sprite;
    double image_speed;
    double text_gap;
    double text_end;                        // where the next widget's column begins, or the view's edge
    std::variant<double, room_id> leads_to; // a page of the village, or a waiting room
};

// In the order of landmark::name.
constexpr auto widgets = std::to_array<widget_row>({
    {"hp_widget", 9, spr::item_egg, 0, 8, 62, page::eggs},
    {"dmg_widget", 72, spr::dmg, 0.1, 9, 125, room_id::waiting_hunt},
    {"def_widget", 136, spr::def, 0, 9, 188, page::items},
    {"exp_text", 198, spr::exp, 0.1, 10, 250, page::pets},
    {"monry_text", 260, spr::item_money, 0, 9, 319, room_id::waiting_shop},
});

// The name is the index, so a row must stand at its name's place. name::set_up and name::guide
// belong to other landmarks and have no row here.
const widget_row& row_of(landmark::name which) {
    return widgets[static_cast<std::size_t>(which)];
}

} // namespace

top_bar::top_bar() {
    sprite = spr::top_bar;
    depth = -929;
    persistent = true;
}

void top_bar::on_create() {
    for (std::size_t i = 0; i < widgets.size(); ++i) game().create<widget>({}, static_cast<landmark::name>(i));
}

void top_bar::on_end_step() {
    move_to(game().view);
}

widget::widget(name which) : landmark(which) {
    sprite = row_of(which).sprite;
    image_speed = row_of(which).image_speed;
    depth = -930;
    persistent = true;
}

std::string widget::type_name() const {
    return std::string{row_of(known_as).type_name};
}

void widget::on_end_step() {
    move_to(game().view + point{row_of(known_as).x, 10});
}

void widget::on_tap() {
    if (!game().in_village() || game().on_lower_screen() || game().popup_open()) return;
    const auto& goal = row_of(known_as).leads_to;
    // The variant tells the two kinds of goal apart: a waiting room has to pass the exit checks
    // first, while a page of the village just moves the view and the party.
    if (const auto* waiting_room = std::get_if<room_id>(&goal)) return leave_for(*waiting_room);
    move_view_with_party(game(), std::get<double>(goal));
    game().play(sound::click);
}

void widget::leave_for(room_id waiting_room) {
    if (game().fading()) return;
    // The result is kept on the bar because show_constraint() runs apart from this call and has
    // only lock_type to go by.
    const exit_check failed = game().first<top_bar>()->lock_type = check_exit(game(), waiting_room);
    if (failed == exit_check::clear) {
        game().room_goto_fade(waiting_room);
        move_view_with_party(game(), page::field);
    } else {
        game().m_s(message::constraint, explain(game(), failed));
    }
    game().play(sound::click);
}

// The punctuation before each number is that stat's icon in the widgets' font.
std::pair<std::string, std::string> widget::lines(const real_time_info& shown) const {
    const stat_set& stats = shown.change;
    // Rates are capped for display alone: 130 is shown as 100, while the stats stay as they are.
    const auto rate = [](double percent) { return to_text(std::min(100.0, percent)); };
    switch (known_as) {
    case name::hp_widget: return {"<" + to_text(stats[stat::hp]), "{" + to_text(shown.change_hp)};
    case name::dmg_widget: return {"}" + to_text(stats[stat::dmg]), "_" + to_text(stats[stat::dis])};
    case name::def_widget: return {"(" + to_text(stats[stat::def]), ")" + to_text(stats[stat::dec])};
    case name::exp_text: return {"=" + to_text(shown.change_exp), "-" + to_text(shown.change_mix_exp)};
    default:
        return {"\\" + std::to_string(game().state.gold), "!" + rate(stats.skill_rate) + "." + rate(stats.skill_rate2)};
    }
}

void widget::draw(canvas& screen) const {
    const auto& shown = *game().first<real_time_info>();
    double text_x = x + row_of(known_as).text_gap;
    if (known_as == name::hp_widget) {
        screen.sprite(sprite, position(), {.frame = static_cast<double>(shown.type_frame)});
        // real_time_info sets the class to 0 for an item, so no class number is drawn over the
        // picture then.
        if (shown.f_m_evolution != 0) {
            screen.text({x + 0.5, y}, std::to_string(shown.f_m_evolution), centred(font_spr_base));
        }
    } else if (known_as == name::def_widget && shown.equipment != no_sprite) {
        screen.sprite(shown.equipment, position());
        // The gap comes from the equipment's origin instead of the table: an origin of 8 puts the
        // text at x + 9.
        text_x = x + info(shown.equipment).origin.x + 1;
    } else {
        draw_self(screen);
    }
    // A number too long for its column is drawn smaller rather than across the next one.
    const double room = row_of(known_as).text_end - (text_x - game().view.x);
    const auto write = [&](double line_y, const std::string& words) {
        // hp_widget starts at 9 with a gap of 8 and its column ends at 62, which leaves 45: words
        // 60 wide are drawn at 0.75, words 30 wide at full size. The lower bound of 1 keeps a
        // width of 0 from being divided by.
        const double scale = std::min(1.0, room / std::max(1.0, screen.text_width(words, font_maker_ext_kov_icon)));
        screen.text({text_x, line_y}, words, label(font_maker_ext_kov_icon, white, scale));
    };
    const auto [upper, lower] = lines(shown);
    write(y - 5, upper);
    write(y + 4, lower);
}

void show_constraint(game& game) {
    // The view moves only inside the village, where the pages are; elsewhere just the click is
    // heard.
    if (game.in_village()) move_view_with_party(game, page_to_mend(game.first<top_bar>()->lock_type));
    game.play(sound::click);
}

} // namespace dornwick
