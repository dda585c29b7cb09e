/*
 * Hands goods to the player behind a short animation. The first step of a drop starts its jump and
 * credits the goods in the same call; the later steps only move and fade the picture. Currency is
 * added to a field of the game state, and anything else becomes a get_item at a random place. A
 * drop that has not yet taken its first step is still uncredited, which is why credit_drops() has
 * to run before a save.
 */
#include "items/drop_item.h"

#include "core/controller.h"
#include "core/game.h"
#include "core/tables.h"
#include "items/get_item.h"

namespace dornwick {

namespace {

constexpr int rising_frames = 11;
constexpr int frames_before_fading = 55;
constexpr double bob_height = 4;

struct purse_row {
    item_id id;
    whole game_state::*purse;
};

// A currency needs a row here to reach the player: credit() returns after this search even when no
// row matches.
constexpr auto purses = std::to_array<purse_row>({
    {item::cash, &game_state::cash},
    {item::gold, &game_state::gold},
    {item::meat, &game_state::boss_replay_number},
    {item::key_normal, &game_state::item_key_normal},
    {item::key_rare, &game_state::item_key_rare},
    {item::key_epic, &game_state::item_key_epic},
    {item::key_unique, &game_state::item_key_unique},
    {item::key_legend, &game_state::item_key_legend},
});

constexpr sound_flag sound_of(item_id id) {
    if (id == item::gold) return sound_flag::coin;
    return kind_of(id) == item_kind::egg ? sound_flag::egg_drop : sound_flag::item_drop;
}

} // namespace

drop_item::drop_item(grant goods)
    : num(goods.id), item_num(kind_of(goods.id) == item_kind::equipment ? 1 : goods.count) {
    depth = -840;
    persistent = true; // until it is credited
}

void drop_item::on_create() {
    room_pos_ = game().room();
    view_pos_ = game().view.x;
}

void drop_item::on_step() {
    ++frames_in_phase_;
    switch (phase_) {
    case phase::made: jump(); break;
    case phase::bobbing: bob(); break;
    default: fly();
    }
    // This comes after the phase's work, so a drop whose room changed before its first step still
    // credits its goods in jump() before it goes.
    if (game().room() != room_pos_ || game().view.x != view_pos_ || image_alpha < 0) destroy();
}

void drop_item::credit() {
    // The flag is set before anything is handed over. A drop that credit_drops() has settled still
    // jumps later, and the call from jump() then gives nothing more.
    if (std::exchange(credited_, true)) return;
    persistent = false;
    if (kind_of(num) == item_kind::currency) {
        for (const auto& [id, purse] : purses) {
            if (id == num) game().state.*purse += item_num;
        }
        return;
    }
    const double place_x = game().random.between(340, 620);
    const double place_y = game().random.between(40, 136);
    game().create<get_item>({place_x, place_y}, item_record{num}, item_num);
}

void drop_item::jump() {
    const auto& row = game().tables.table_item[num];
    sprite = row.sprite;
    image_index = row.image;
    y -= 20;
    set_velocity({game().random.real(-1, 1), 0});
    gravity = 0.1;
    gravity_direction = 90;
    enter(phase::rising);
    game().raise(sound_of(num));
    credit();
}

void drop_item::fly() {
    if (phase_ == phase::rising && frames_in_phase_ == rising_frames) {
        gravity_direction = 270;
        enter(phase::falling);
    }
    // One that is still below the floor in the last frame of its rise lands there and then.
    const bool may_land = phase_ == phase::falling || frames_in_phase_ == rising_frames - 1;
    if (may_land && y > landing_y()) {
        speed = gravity = 0;
        enter(phase::bobbing);
    }
}

void drop_item::bob() {
    if (y < landing_y() - bob_height) bob_speed_ += 0.05;
    if (y > landing_y()) bob_speed_ -= 0.05;
    y += bob_speed_;
    // The step itself grows, so the fade speeds up: 0.03, then 0.06, then 0.09. From an alpha of 1
    // it falls below 0 in the eighth fading frame, when on_step() destroys the drop.
    if (frames_in_phase_ > frames_before_fading) fade_step_ += 0.03;
    image_alpha -= fade_step_;
}

void drop_item::enter(phase next) {
    phase_ = next;
    frames_in_phase_ = 0;
}

double drop_item::landing_y() const {
    // Follows the view's height. With the view at 0 and an origin 8 below the picture's top, the
    // drop lands at 125.
    return game().view.y + 133 - origin().y;
}

drop_item& create_pos_item(game& game, grant goods, point at) {
    return game.create<drop_item>(at, goods);
}

drop_item& create_item(actor& source, grant goods) {
    return create_pos_item(source.game(), goods, {source.x, source.y - 5});
}

void drop_all(game& game, grant goods, point at) {
    const whole drops = kind_of(goods.id) == item_kind::equipment ? goods.count : 1;
    for (whole made = 0; made < drops; ++made) create_pos_item(game, goods, at);
}

void percent_create_item(actor& source, grant goods, double percentage) {
    auto& game = source.game();
    if (game.random.chance(percentage * game.system().total_drop_rate)) create_item(source, goods);
}

void credit_drops(game& game) {
    for (auto& drop : game.all<drop_item>()) drop.credit();
}

} // namespace dornwick
