/*
 * Pays one reward for each new day on which the player taps the sheet, cell after cell.
 * attendance_count is both the number of cells claimed and the index of the next one, and
 * attendance_day tells when the last claim was. A tap goes through check_in(), which either
 * claims, wipes a sheet of an earlier month or changes nothing, and draw() reads the same two
 * values through the same tests. Both values live in the game state, so they outlast the window.
 */
#include "persistence/online/attendance.h"

#include "core/fonts.h"
#include "core/tables.h"
#include "items/drop_item.h"
#include "persistence/online/game_clock.h"

namespace dornwick {

namespace {

// As the sheet lists them, a week to a row. A claim pays each twice over, and some cash on top.
constexpr auto rewards = std::to_array<grant>({
    // clang-format off
    {item::exp_ticket_1, 5}, {item::cash, 1}, {item::meat, 10}, {item::cash, 1},
        {item::gold, 30000}, {item::memory_point, 1}, {item::key_rare, 1},
    {item::exp_ticket_2, 5}, {item::cash, 2}, {item::meat, 15}, {item::cash, 2},
        {item::magic_grade_stone, 3}, {item::memory_point, 2}, {item::key_epic, 1},
    {item::exp_ticket_3, 5}, {item::cash, 4}, {item::meat, 20}, {item::cash, 4},
        {item::gold, 90000}, {item::memory_point, 3}, {item::key_unique, 1},
    {item::exp_ticket_4, 5}, {item::cash, 6}, {item::meat, 30}, {item::cash, 10},
        {item::rare_grade_stone, 3}, {item::memory_point, 4}, {item::key_legend, 1},
    // clang-format on
});
constexpr grant extra_cash{item::cash, 3};
// Four rows of seven make 28, so a player who comes every day has nothing left to claim after the
// 28th.
constexpr int cell_count = rewards.size();

constexpr double top_band_bottom = 39;
constexpr int date_frames = 150;

// Cells count from 0.
constexpr point corner_of(int cell) {
    // Cell 9 is in row 1, column 2, which gives x = 86 + 44 = 130 and y = 40 + 29 = 69.
    const int row = cell / 7;
    return {86.0 + 22 * (cell % 7), 40.0 + 29 * row};
}

// Without a clock today() lies before every other day, so this is false and nothing can be
// claimed.
bool new_day(const game_state& state) {
    return earlier_day(state.attendance_day, today(state));
}

// The test of the count matters after a wipe: attendance_day still lies in the old month then, and
// without the test the sheet would be wiped at every tap and never claimed from.
bool holds_old_month(const game_state& state) {
    const date_parts then = parts_of(state.attendance_day);
    const date_parts now = parts_of(today(state));
    return state.attendance_count != 0 && (then.month != now.month || then.year != now.year);
}

// The last condition also keeps the index that claim() takes inside the table of rewards.
bool can_claim(const game_state& state) {
    return new_day(state) && !holds_old_month(state) && state.attendance_count < cell_count;
}

// On a plate, because the top bar's numbers show through behind it.
void draw_claim_time(canvas& screen, double date) {
    const date_parts at = parts_of(date);
    const auto words = "출석 날짜: " + std::to_string(at.month) + "월" + std::to_string(at.day) + "일" +
                       std::to_string(at.hour) + "시" + std::to_string(at.minute) + "분";
    screen.fill({116, 0.5, 208, 10}, black, 1, 3);
    screen.text({162, 5.2}, words, centred(font2, white, 0.5));
}

} // namespace

void attendance_book::open_feature() {
    game().play(sound::click);
    game().create<attendance>({82, 20});
}

attendance::attendance() {
    sprite = spr::attendance;
    image_speed = 0.4;
    depth = -990;
}

void attendance::on_create() {
    auto& state = game().state;
    // Zero means no check-in so far. Dating it yesterday makes today a new day, so the first
    // reward is open at once.
    if (state.attendance_day == 0) state.attendance_day = add_days(today(state), -1);
}

void attendance::on_tap() {
    // A tap anywhere claims, whichever cell it hits. It comes before the test of the band, which
    // decides just whether the date is shown, so a tap there can claim and then show the new time.
    if (new_day(game().state)) check_in();
    if (game().pointer().at.y >= top_band_bottom) return;
    game().play(sound::click);
    date_on_.set(date_frames);
}

// The first tap of a new month only wipes the sheet.
void attendance::check_in() {
    auto& state = game().state;
    if (can_claim(state)) return claim(state.attendance_count);
    // attendance_day stays as it is, so the day still counts as new and the next tap claims cell
    // 0.
    if (holds_old_month(state)) state.attendance_count = 0;
    game().save_at_once(state.attendance_count, state.attendance_day);
}

// One save holds both the claim and its goods.
void attendance::claim(int cell) {
    auto& state = game().state;
    state.attendance_count = cell + 1;
    state.attendance_day = today(state);
    const auto [id, listed] = rewards[static_cast<std::size_t>(cell)];
    // Cell 0 lists 5 tickets, so it pays 10 of them and 3 cash. Cell 1 lists 1 cash and pays 2 and
    // 3 as two separate drops.
    for (const grant goods : {grant{id, 2 * listed}, extra_cash}) {
        create_pos_item(game(), goods, corner_of(cell) + point{10, 20}).depth = depth - 1;
    }
    game().save_system();
}

void attendance::draw(canvas& screen) const {
    const auto& state = game().state;
    screen.fill(rect::at({}, screen_size), black, 0.75);
    draw_self(screen);
    constexpr text_style ink = centred(font2, black, 0.5);
    screen.text({162, 30.2}, "출석일 " + std::to_string(state.attendance_count) + "일", ink);
    screen.text({162, 162.2}, "보상은 매달 1일에 초기화됩니다.", ink);

    for (int cell = 0; cell < cell_count; ++cell) draw_cell(screen, cell);
    // The count comes from the state and may exceed the sheet, and a tick past the last cell would
    // land below it.
    for (int cell = 0; cell < std::min(state.attendance_count, cell_count); ++cell) {
        screen.sprite(spr::attendance_check, corner_of(cell));
    }
    // can_claim() ensures that the count is the index of a real cell here.
    if (can_claim(state)) {
        screen.sprite(spr::attendance_target, corner_of(state.attendance_count), {.frame = image_index});
    }
    if (date_on_.running()) draw_claim_time(screen, state.attendance_day);
}

void attendance::draw_cell(canvas& screen, int cell) const {
    constexpr point half{0.5, 0.5};
    const auto [id, listed] = rewards[static_cast<std::size_t>(cell)];
    const point corner = corner_of(cell);
    screen.sprite(game().tables.table_item[id].sprite, corner + point{10, 10});
    // This is the listed amount, before claim() doubles it.
    screen.text(corner + point{11, 24}, std::to_string(listed), centred(font_maker_ext_kov_icon, black));
    screen.sprite(spr::attendance_etc, corner + point{12, 15}, {.frame = 0, .scale = half});
    screen.sprite(spr::attendance_etc, corner + point{12, 10}, {.frame = 1, .scale = half});
}

} // namespace dornwick
