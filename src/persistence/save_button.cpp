/*
 * Turns a tap into a full save, then backup copies, and picks the one notice to draw from what
 * came of it. The saver locks every save button during a full save, its own autosaves included,
 * and the end of that lock clears the tick and any trouble. A second alarm, set on creation,
 * allows the daily reminder and also times the damage notice. The day of the last press and the
 * count of such days live in the game's state.
 */
#include "persistence/save_button.h"

#include "core/fonts.h"
#include "core/game.h"
#include "engine/particles.h"
#include "persistence/backups.h"
#include "persistence/save.h"
#include "text/language.h"

namespace dornwick {

namespace {

constexpr int save_message_time = 1777; // frames from entering the village to the reminder
constexpr int damage_notice_frames = 777;
constexpr int lock_frames = 150;
constexpr int days_per_second_backup = 3;
constexpr int pressed_frame = 1;

struct wording {
    save_button::notice which;
    std::string_view in_korean;
    std::string_view in_english;
};

constexpr std::string_view force_quit_warning =
    "지금 나타난 메시지가 사라지기 전에 강제 종료 시#저장된 파일에 손상이 생길 수 있습니다.#게임 자체 종료를 이용해 주세요.";

// Looked up by the first member. There is no entry for none, so nothing is drawn then.
constexpr auto notices = std::to_array<wording>({
    {save_button::notice::failure,
     "저장하지 못했습니다.#저장 공간을 확인한 뒤 다시 눌러 주세요.#이전에 저장한 내용은 그대로 남아 있습니다.",
     "The game could not be saved.#Check your storage space and try again.#Your earlier save is safe."},
    {save_button::notice::backup_failed, "저장했습니다.#다만 백업 사본을 만들지 못했습니다.#저장 공간을 확인해 주세요.",
     "The game has been saved.#But its backup copy could not be made.#Check your storage space."},
    {save_button::notice::reminder,
     "오늘 세이브 버튼을 누르지 않았습니다.#세이브 버튼을 눌러주세요! (만약 게임이 초기화되었을 시 세이브 버튼을 누르지 마시고 텀발 카페에 개발자에게 1대1 채팅을 보내주세요.)",
     "You have not pressed the save button today.#Please press save button!"},
    {save_button::notice::damage,
     "세이브 파일이 손상되어 유저 세이브 1 파일로#복구되었습니다.#이 메시지를 보신 분은 텀발 카페 운영자에게 1대1 채팅을 보내주시면 개발자가 유저분들의 세이브 파일을 더 잘 보호할 수 있게 많은 도움을 줄 수 있습니다.",
     "The save file has been corrupted and restored to user save 1 file."},
    {save_button::notice::just_saved, force_quit_warning, force_quit_warning},
});

void draw_notice(canvas& screen, std::string_view words) {
    constexpr text_style style{.font = font2, .tint = colour{250, 250, 250}, .align = align::centre, .scale = 0.5};
    screen.fill({50, 40, 270, 95}, black, 0.75);
    screen.outlined_text({160, 44.2}, screen.text_auto_Line_down(words, 400, 420), style, red);
}

} // namespace

save_button::save_button() {
    sprite = spr::save_button;
    depth = -850;
    reminder_.set(save_message_time);
}

// The save comes first, so that the backups copy the set just written. It also starts this
// button's lock, even when it fails, so a failure shows until unlock and only then can the player
// tap again.
void save_button::on_tap() {
    auto* saver = game().first<save>();
    if (game().popup_open() || lock_.running() || !saver) return;
    if (!saver->full_save(save::old_files::remove)) {
        trouble_ = notice::failure;
        return;
    }
    if (!make_backups()) trouble_ = notice::backup_failed;
    image_index = pressed_frame; // it shows a tick
    game().create<particle_emitter>(position(), firework(yellow)).depth = depth + 1;
    game().play(sound::risen);
}

bool save_button::make_backups() {
    for (const auto folder : {tumbal_save1, tumbal_save2}) make_backup_folder(game(), folder);
    // The first press of a day counts it and makes the first copy. Later presses stop at
    // pressed_today and report no trouble.
    const bool daily_copy_made = pressed_today() || count_new_day();

    auto& days = game().state.load_open_num;
    // Refers to the count that count_new_day may just have raised. Presses on three different days
    // bring it to 1, 2 and 3, and the third makes the second copy. If that copy fails, the count
    // stays and the next press tries again.
    if (days < days_per_second_backup) return daily_copy_made;
    if (!copy_to_backup(game(), tumbal_save2)) return false;
    days = 0;
    return daily_copy_made;
}

// The day counts even when its copy fails, or every later press would upload the cloud copy again.
bool save_button::count_new_day() {
    auto& state = game().state;
    state.load_open_day = game().ports.device.local_time().day;
    ++state.load_open_num;
    game().save_at_once(state.load_open_num, state.load_open_day);
    // The saver is there, because on_tap returns early without one.
    game().first<save>()->upload_requested = true;
    return copy_to_backup(game(), tumbal_save1);
}

bool save_button::pressed_today() const {
    return game().state.load_open_day == game().ports.device.local_time().day;
}

void save_button::check_reminder() {
    // Runs once the reminder alarm ends. The flag is not lowered again, so shown_notice asks about
    // today anew and a press hides the reminder.
    save_backup_ = !pressed_today();
}

void save_button::lock() {
    lock_.set(lock_frames);
}

void save_button::unlock() {
    image_index = 0;
    trouble_ = notice::none;
}

void save_button::on_end_step() {
    // The countdown starts at 1777, so this holds once it is below 1000. A damage notice hidden
    // behind another keeps its flag until it has come to the front.
    const bool has_had_its_time = reminder_.left() < save_message_time - damage_notice_frames;
    if (has_had_its_time && shown_notice() == notice::damage) game().state.save_damage = false;
}

// The order is the priority. Trouble goes before the tick, because a press whose backup failed
// sets both. While load_open_day is 0, no reminder shows.
save_button::notice save_button::shown_notice() const {
    const auto& state = game().state;
    if (trouble_ != notice::none) return trouble_;
    if (save_backup_ && state.load_open_day != 0 && !pressed_today()) return notice::reminder;
    if (state.save_damage) return notice::damage;
    return image_index == pressed_frame ? notice::just_saved : notice::none;
}

void save_button::draw(canvas& screen) const {
    draw_self(screen);
    const notice shown = shown_notice();
    for (const auto& [which, in_korean, in_english] : notices) {
        if (which == shown) draw_notice(screen, game().state.language == korean ? in_korean : in_english);
    }
}

} // namespace dornwick
