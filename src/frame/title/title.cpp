/*
 * Shows the title with a tip and lets a player load one of two backups. The codes are requested
 * when the title is made; six quick taps on the left or right half ask for that half's code, and a
 * matching one leads to offer_backup(). load_chosen_backup() then sets the alarm that runs load().
 * msg_t_ carries the chosen half through all these steps, and folder() depends on it.
 */
#include "frame/title/title.h"

#include "core/fonts.h"
#include "core/game.h"
#include "frame/title/start_buttons.h"
#include "persistence/backups.h"
#include "persistence/load.h"

namespace dornwick {

namespace {

constexpr auto tips = std::to_array<std::string_view>({
    "게임 삭제 또는 데이터 삭제 시 SAVE 파일이 삭제됩니다.",
    "게임 강제 종료는 SAVE 파일에 치명적입니다.",
    "게임 공식 카페에서 게임 관련 도움을 얻을 수 있습니다.",
    "펫이 코스튬을 착용한 상태에서만 스킬북을 사용할 수 있습니다.",
    "마을 좌상단 역삼각형 아이콘 터치 시 사운드 설정과 도움말 아이콘이 나타납니다.",
    "스페셜 펫은 장착한 장비 재료에 따라 다른 펫으로 합성됩니다.",
    "아이템 등급은 일반, 매직, 레어, 에픽, 유니크, 레전드가 있습니다.",
    "몬스터 타입은 건강한, 튼튼한, 강한, 날렵한, 예리한이 있습니다.",
});

constexpr int taps_for_prompt = 6;

void tell(game& game, message id, std::string heading, std::string body) {
    game.m_s(id, {std::move(heading), std::move(body), "Ok", "No"});
}

} // namespace

void title::on_create() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].request = game().ports.http.get("load_key/load_open_key" + std::to_string(i) + ".txt");
    }
    // The first tip warns that deleting the game deletes its save. It is picked when the new game
    // button exists, so that button must be made before the title.
    tip_message_ = game().exists<new_>() ? tips.front() : game().random.one_of(tips);
}

void title::on_http(const http_answer& answer) {
    for (auto& each : slots_) {
        if (answer.id == each.request && answer.ok()) each.info_load_open_key = answer.body;
    }
}

void title::on_tap() {
    // Each tap restarts the wait of 60, so the taps add up only while no gap lasts longer. A tap
    // on either half keeps both counts alive.
    taps_expire_.set(60);
    ++slots_[game().pointer().at.x < x ? 1 : 2].load_open;
    if (game().popup_open() || !game().can_ask_text()) return;
    for (const int number : {1, 2}) {
        if (slots_[number].load_open < taps_for_prompt) continue;
        // Clearing both counts before asking means that the loop's second pass finds 0 and can't
        // ask again.
        forget_taps();
        msg_t_ = number;
        prompt_ = game().ask_text("로드" + std::to_string(number) + " 코드 번호를 입력하세요.");
    }
}

void title::forget_taps() {
    for (auto& each : slots_) each.load_open = 0;
}

void title::on_prompt(request_id prompt, const std::string& typed) {
    if (prompt != prompt_ || typed.empty()) return;
    if (typed == slots_[msg_t_].info_load_open_key) return offer_backup();
    tell(game(), message::notice, "로드", "로드 " + std::to_string(msg_t_) + "코드 번호가 틀렸습니다.");
}

std::string_view title::folder() const {
    return msg_t_ == 1 ? tumbal_save1 : tumbal_save2;
}

void title::offer_backup() {
    const std::string name = "로드 " + std::to_string(msg_t_);
    const std::string file = name + " 세이브 파일";
    // From coarse to fine: the folder, then its files, then whether they form a complete set, so
    // the message names the first thing that is wrong.
    if (!game().ports.disk.exists(folder())) {
        tell(game(), message::notice, name + " 폴더", name + " 폴더가 없습니다.");
    } else if (!holds_every_file(game(), folder())) {
        tell(game(), message::notice, file, file + "이 없습니다.");
    } else if (!holds_complete_set(game(), folder())) {
        tell(game(), message::notice, file, file + "이 손상되었습니다.");
    } else {
        tell(game(), message::load_backup, file, file + "이 있습니다. 로드 하시겠습니까?");
    }
}

void title::load() {
    load_backup(game(), folder());
    leave_title(game());
    // A press in this same frame must not continue the saved game on top of the backup.
    game().close_popups();
}

void title::draw(canvas& screen) const {
    constexpr point tip_place{320, 309};
    draw_self(screen);
    screen.sprite(spr::title_tip, tip_place);
    screen.text(tip_place, tip_message_, {.font = font2, .tint = red, .align = align::centre});
}

} // namespace dornwick
