/*
 * Runs the shop page where skill books are drawn. Tapping a draw only asks a question that shows
 * what the player holds; buy_skill_book then checks room and funds, pays, and makes one book with
 * a random level and skill. The prices and odds of both kinds of draw come from terms_of. The lock
 * button switches all books together, and both it and the draws put the bins away when tapped.
 */
#include "items/shop/skill_book_shop.h"

#include "core/game.h"
#include "core/item_info.h"
#include "items/item_wastebasket.h"
#include "items/loot.h"
#include "items/shop/item_box_floor.h"

namespace dornwick {

namespace {

constexpr int most_books = 10;
constexpr point bin_place{300, 32};

constexpr std::array common_books{skill_id::shining_wall, skill_id::heal,          skill_id::space_warp,
                                  skill_id::mega_blaze,   skill_id::shining_spear, skill_id::fireball};
constexpr std::array special_books{skill_id::health_light, skill_id::poison_spill, skill_id::confusion_vortex};

// Levels above the lowest that a draw gives.
constexpr auto extra_levels = std::to_array<weighted<int>>(
    {{40, 0}, {70, 1}, {86.56, 2}, {95.56, 3}, {98.56, 4}, {99.56, 5}, {99.86, 6}, {99.96, 7}, {99.99, 8}, {100, 9}});

struct draw_terms {
    whole skill_points;
    whole cash;
    int lowest_level;
    double special_percent;
};

// Normal costs 10 skill points, starts at level 1 and has no special books; special costs 1 point
// and 10 cash, starts at level 4 and gives special books in 10 of 100 draws.
constexpr draw_terms terms_of(book_draw kind) {
    return kind == book_draw::normal ? draw_terms{10, 0, 1, 0} : draw_terms{1, 10, 4, 10};
}

// So that no book which is about to appear gets sold by accident.
void put_bins_away(game& game) {
    for (auto& bin : game.all<item_wastebasket>()) bin.put_away(bin_place);
}

} // namespace

shop_skill_book::shop_skill_book(book_draw kind) : kind_(kind) {
    sprite = kind == book_draw::normal ? spr::shop_skill_book : spr::shop_skill_book2;
}

std::string shop_skill_book::type_name() const {
    return kind_ == book_draw::normal ? "shop_skill_book" : "shop_skill_book2";
}

void shop_skill_book::on_tap() {
    if (game().popup_open()) return;
    game().play(sound::click);
    const auto& texts = game().texts;
    const auto points = std::to_string(game().state.skill_point);
    dialog words = texts.topic("skill_book_buy");
    if (kind_ == book_draw::normal) {
        words.ims2 += points;
        game().m_s(message::skill_book_draw, words);
    } else {
        words.ims = texts.basics("skill_book2_buy_title");
        words.ims2 = texts.basics("skill_book2_buy_guide") + points + "/" + std::to_string(game().state.cash);
        game().m_s(message::special_skill_book_draw, words);
    }
    put_bins_away(game());
}

skill_book_lock::skill_book_lock() {
    sprite = spr::skill_book_lock;
    image_index = locked_frame;
}

void skill_book_lock::on_create() {
    for (auto& book : game().all<item_skill_book>()) {
        if (!book.lock) book.close();
    }
}

void skill_book_lock::on_tap() {
    if (game().popup_open()) return;
    image_index = unlocked() ? locked_frame : unlocked_frame;
    // unlocked() is asked again after the frame has changed, so the books follow the button's new
    // state, not its old one.
    for (auto& book : game().all<item_skill_book>()) book.lock = !unlocked();
    put_bins_away(game());
    game().play(sound::click);
}

void open_skill_book_shop(game& game) {
    game.create<shop_skill_book>({130, 32}, book_draw::normal);
    game.create<shop_skill_book>({160, 32}, book_draw::special);
    game.create<skill_book_lock>({23, 27});
    game.create<item_wastebasket>(bin_place);
    game.create<item_info>();
    game.create<item_box_floor>({160, 45});
}

int book_level_for(book_draw kind, double draw) {
    // A draw of 50 falls between 40 and 70, one level above the lowest, so before the cap a
    // special draw gives 4 + 1 = 5.
    return std::min(terms_of(kind).lowest_level + pick(extra_levels, draw), item_skill_book::highest_level);
}

std::span<const skill_id> book_choices_for(book_draw kind, double draw) {
    const double special = terms_of(kind).special_percent;
    using shelf = share<std::span<const skill_id>>;
    // A normal draw gives the special shelf a share of 0, leaving the common books. The spans
    // point at constants, so they stay valid after the return.
    return random_many_var(std::array{shelf{common_books, 100 - special}, shelf{special_books, special}}, draw);
}

void buy_skill_book(game& game, book_draw kind) {
    auto& state = game.state;
    const draw_terms terms = terms_of(kind);
    // Room and both prices are checked before anything is deducted, so a refused draw changes
    // nothing.
    if (game.count<item_skill_book>() >= most_books) return;
    if (state.skill_point < terms.skill_points || state.cash < terms.cash) return;
    state.skill_point -= terms.skill_points;
    state.cash -= terms.cash;

    const int level = book_level_for(kind, game.random.percent());
    const skill_id skill = game.random.one_of(book_choices_for(kind, game.random.percent()));
    // Keeps the book at least the panel's origin away from both screen edges, with 40 more on the
    // left.
    const int margin = static_cast<int>(info(spr::text_box_ok_background3).origin.x);
    const double place_x = game.random.between(margin + 40, static_cast<int>(screen_size.x) - margin);
    auto& book = create_skill_book(game, skill, level, {place_x, 47});
    book.close();
    book.lock = false;
    game.play(sound::click);
    // Saved last, so that payment and book are kept together.
    game.save_system();
}

} // namespace dornwick
