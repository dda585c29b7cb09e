/*
 * Builds, draws and closes a modal box made of a panel and two buttons. Creating the panel takes
 * the question from game().asked and creates both buttons with their labels. All three derive from
 * message_box_piece, so one destroy_all removes the whole box, whether a tap on a button or a
 * moved view ends it.
 */
#include "core/message_box.h"

#include "core/fonts.h"
#include "core/game.h"

namespace dornwick {

namespace {
constexpr colour lettering{255, 248, 235};
constexpr colour lettering_edge{28, 16, 34};
} // namespace

void message_box_piece::place(spr picture, point in_view, int at_depth, double opacity) {
    const double view_scale = game().view_area().width() / screen_size.x;
    sprite = picture;
    depth = at_depth;
    image_alpha = opacity;
    // Must come before move_to(), since in_room() reads the scale through zoom(). A view 640 wide
    // gives 2, so {160, 90} lands {320, 180} away from game().view.
    image_scale = {view_scale, view_scale};
    move_to(in_room(in_view));
}

point message_box_piece::in_room(point in_view) const {
    return game().view + in_view * zoom();
}

void text_box_background::on_create() {
    place(spr::text_box_background3, {160, 90}, -980, 0.9);
    words_ = game().asked;
    game().create<text_box_ok_background>({}, words_.ims_ok);
    game().create<text_box_no_background>({}, words_.ims_no);
}

void text_box_background::draw(canvas& screen) const {
    // Drawn first, so that it dims the room behind the panel and not the panel itself.
    screen.fill(game().room_area(), black, 0.75);
    draw_self(screen);
    screen.outlined_text(in_room({160, 58.2}), words_.ims, centred(font2, lettering, zoom() / 2), lettering_edge);
    screen.text(in_room({60, 69}), screen.text_auto_Line_down(words_.ims2, 400, 420), prose(lettering, zoom() / 2));
}

void message_box_button::draw(canvas& screen) const {
    draw_self(screen);
    screen.text({x, y - 1.2 * zoom()}, label_, centred(font2, lettering, zoom() / 2));
}

void text_box_ok_background::on_create() {
    place(spr::text_box_ok_background3, place_in_view, -990, 0.5);
}

// The box goes first, so that the action may open the next one.
void text_box_ok_background::on_tap() {
    game().destroy_all<message_box_piece>();
    game().seams.confirm(game(), game().imf);
}

void text_box_no_background::on_create() {
    place(spr::text_box_no_background3, {205, 119}, -990, 0.5);
    opened_in_view_ = game().view;
}

void text_box_no_background::on_tap() {
    game().destroy_all<message_box_piece>();
    game().play(sound::click);
    game().create<ui_overlap_lock>();
}

void text_box_no_background::on_step() {
    // This button watches the view on behalf of the whole box.
    if (game().view != opened_in_view_) game().destroy_all<message_box_piece>();
}

} // namespace dornwick
