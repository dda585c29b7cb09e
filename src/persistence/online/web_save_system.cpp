/*
 * Posts the save to the server one category at a time and, on request, fetches the categories
 * back, joins them and writes them out as a backup. A raised flag starts either job: on_step takes
 * the save's upload_requested, on_end_step this object's download_requested. Each answer finds its
 * slot in downloads_ by request id, and only a full set goes on to restored_, which an alarm later
 * has written.
 */
#include "persistence/online/web_save_system.h"

#include "core/fonts.h"
#include "core/game.h"
#include "engine/rows.h"
#include "persistence/backups.h"
#include "persistence/save.h"

#include <algorithm>

namespace dornwick {

namespace {

constexpr int frames_before_writing = 60;
constexpr int band_frames = 180;

constexpr std::size_t number_of(category which) {
    return static_cast<std::size_t>(which);
}

} // namespace

web_save_system::web_save_system() {
    depth = -930;
    persistent = true;
}

void web_save_system::on_step() {
    auto* saver = game().first<save>();
    // The exchange lowers the flag as it reads it, so one request makes one upload.
    if (saver && std::exchange(saver->upload_requested, false)) upload();
}

void web_save_system::upload() {
    const auto contents = gather_contents(game());
    const auto owner = "id_code=" + std::to_string(game().state.code_id);
    for (const category which : all_categories) {
        game().ports.http.post("data/data_upload.php",
                               owner + "info" + std::to_string(number_of(which)) + category_text(contents, which));
    }
}

// What an earlier download has brought is forgotten: it may be of another day's copy.
void web_save_system::on_end_step() {
    if (!std::exchange(download_requested, false)) return;
    const auto folder = "data/" + std::to_string(game().state.code_id);
    for (std::size_t number = 0; number < downloads_.size(); ++number) {
        downloads_[number] = {game().ports.http.post(folder + "/info" + std::to_string(number) + ".txt", {})};
    }
    // write_restored writes only if tumbal_save1 exists by then.
    make_backup_folder(game(), tumbal_save1);
}

void web_save_system::on_http(const http_answer& answer) {
    auto* found = find_row(downloads_, &download::request, answer.id);
    if (!found || !answer.ok()) return;
    // A slot's index is its category's number, so the distance from the first slot tells which
    // category arrived.
    found->records = read_category(answer.body, static_cast<category>(found - downloads_.data()));
    // A failed answer leaves its slot empty, so nothing is assembled until another download fills
    // them all.
    if (std::ranges::all_of(downloads_, [](const download& each) { return each.records.has_value(); })) assemble();
}

// The band is all that the player learns of a download, so it shows only for one that has arrived whole.
void web_save_system::assemble() {
    restored_ = {};
    for (const category which : all_categories) add_category(restored_, which, *downloads_[number_of(which)].records);
    downloads_ = {};
    // The write falls due after 60 frames and the band lasts 180, so the band outlasts the write.
    write_due_.set(frames_before_writing);
    draw_on_.set(band_frames);
}

void web_save_system::write_restored() {
    if (game().ports.disk.exists(tumbal_save1)) write_backup(game(), tumbal_save1, restored_);
    restored_ = {};
}

void web_save_system::draw(canvas& screen) const {
    if (!shows_band()) return;
    const point corner = game().view;
    screen.fill(rect{0, 60, screen_size.x, 100}.moved(corner), black);
    screen.text(corner + point{160, 76}, "세이브 데이터를 불러오는 중입니다. 창이 사라지기 전까지 기다려주세요.",
                {.font = font2, .align = align::centre, .scale = 0.5});
}

} // namespace dornwick
