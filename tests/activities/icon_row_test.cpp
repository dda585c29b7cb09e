/*
 * Exercises the icons beside a hunt and the rules they switch: timed boosts, the zone's penalty,
 * waves and repeated hunting. The tests start a fight, change state or tap an icon, and then count
 * frames, monsters and gold. Waves and repeated hunting both refill a cleared field, so they
 * exclude each other, and their timing is measured with one shared helper.
 */
#include "activities/hunting/boost_panel.h"
#include "activities/hunting/field.h"
#include "activities/hunting/icon_note.h"
#include "activities/hunting/repeat_hunting.h"
#include "activities/hunting/waves.h"
#include "activities/hunting/zone_penalty.h"
#include "core/controller.h"
#include "support/outing.h"
#include "units/skill_books/auto_skill_icon.h"
#include "units/unit_mob.h"
#include "units/unit_pet.h"

namespace dornwick {

namespace {

// Clears the field and counts the frames until it is full again.
std::int64_t frames_to_respawn(outing& play) {
    const auto cleared = play.win().game().frame();
    play.step_until([&] { return play.count<unit_mob>() > 0; }, 400);
    return play.game().frame() - cleared;
}

} // namespace

TEST(boost_panel, boosts_run_down_only_in_a_fight) {
    outing play;
    auto& state = play.hunt(element::fire, 1).state();
    state.exp_rate = state.drop_rate = 2;
    // This boost has a single second left, so it runs out within the 60 frames and its rate falls
    // back to 1, while the other one goes on.
    state.exp_rate_keep_time = 1;
    state.drop_rate_keep_time = state.auto_skill_time = 10;
    play.step(60);
    EXPECT_EQ(state.exp_rate, 1);
    EXPECT_EQ(state.exp_rate_keep_time, 0);
    EXPECT_EQ(state.auto_skill_time, 10);

    // The auto skill time stood at 10 until this tap and begins to fall only with the skill
    // switched on, so it loses 1 where the drop boost has lost 3 since the fight began.
    play.tap(play.the<auto_skill_icon>()).step(28);
    // The field is empty after the win, so these 300 frames cost neither boost any time.
    play.win().step(300);
    EXPECT_EQ(state.drop_rate, 2);
    EXPECT_EQ(state.drop_rate_keep_time, 7);
    EXPECT_EQ(state.auto_skill_time, 9);
}

TEST(boost_panel, sums_the_equipment_and_lists_what_runs) {
    outing play;
    play.the<unit_pet>().equip({item::equipment(1), 12, bonus::of(grade::unique)});
    create_unit_pet(play.game(), species::first_pet, {}).equip({item::equipment(1), 4, bonus::of(grade::rare)});
    play.state().drop_rate = 2;
    // 3725 seconds are 3600 + 120 + 5, shown as 1 hour, 2 minutes and 5 seconds.
    play.state().drop_rate_keep_time = 3725;
    play.state().costume_list = "01";
    play.hunt(element::fire, 1).win().tap(play.the<passive_buff_icon>());
    EXPECT_DOUBLE_EQ(play.game().system().total_exp_rate, 1.025);
    // The equipment multiplies the boost instead of adding to it: 2 × 1.01 = 2.02. The exp rate
    // has no boost, so 1 × 1.025 remains.
    EXPECT_DOUBLE_EQ(play.game().system().total_drop_rate, 2.02);
    EXPECT_EQ(play.the<icon_note>().lines(), (std::vector<std::string>{
                                                 "아이템 획득 200% 1시간 2분 5초",
                                                 "장비 버프: 경험치 획득 2.50%, 아이템 획득 1%",
                                                 "코스튬 효과: 정령 지속시간 0.50초 증가, 데미지 1% 증폭",
                                             }));

    const auto& penalty = play.the<zone_penalty_icon>();
    // Tapping another icon replaces the note on show, and it is still there after 100 frames. A
    // second tap on the same icon puts it away.
    play.tap(penalty).step(100);
    EXPECT_EQ(play.the<icon_note>().lines(), std::vector<std::string>{"적 공격력 상승 30%"});
    EXPECT_EQ(play.tap(penalty).step(50).count<icon_note>(), 0);
}

TEST(zone_penalty, mends_monsters_by_their_type) {
    outing play;
    play.hunt(element::fire, 1);
    for (const auto& [num, percent] : {std::pair{species::of(element::water, 1), 1},
                                       {species::fishing_monster, 1},
                                       {species::of(element::fear, 1), 5},
                                       {species::boss_gold(1), 0}}) {
        auto& monster = spawn_monster(play.game(), num);
        monster.unit_lv = 100;
        play.step();
        // Starting from 1 hp, the 90 frames hold exactly one mending. With a maximum of 1000, a 5
        // percent type would go from 1 to 51, and the boss at 0 percent would stay at 1.
        monster.hp = 1;
        play.step(90);
        EXPECT_EQ(monster.hp, 1 + static_cast<whole>(monster.hp_max()) * percent / 100) << monster.row.name;
    }
}

TEST(waves, bring_the_same_monsters_back_stronger_at_a_steady_pace) {
    outing play;
    const double worth = play.hunt(element::fire, 1).the<unit_mob>().unit_get_exp;
    auto& waves = play.the<hunting_wave>();
    play.tap(waves).step(400);
    // After 400 frames of fighting, the next pack needs only 30 frames from the moment the field
    // is cleared.
    EXPECT_EQ(frames_to_respawn(play), 30);
    EXPECT_EQ(play.count<unit_mob>(), 3);
    EXPECT_EQ(play.the<unit_mob>().unit_lv, 21);

    waves.wave_number = 99;
    // Clearing the field this soon brings a longer wait: 19 frames of fighting and 190 of waiting
    // put the packs about 210 frames apart, so a quick kill does not speed up the waves.
    play.step(19);
    EXPECT_EQ(frames_to_respawn(play), 190);
    EXPECT_EQ(play.the<unit_mob>().unit_lv, 31);
    // The pay at this wave is twice what the stage's own monsters gave, read before the waves
    // began.
    EXPECT_EQ(play.the<unit_mob>().unit_get_exp, 2 * worth);

    // While waves are on, even an empty field cannot be left. Tapping the icon again stops them,
    // no pack follows, and leaving then works.
    EXPECT_EQ(play.win().leave().game().room(), room_id::hunt);
    EXPECT_EQ(play.tap(waves).step(400).count<unit_mob>(), 0);
    EXPECT_EQ(play.leave().game().room(), room_id::waiting_hunt_basics);
}

TEST(waves, only_a_ticket_leads_past_the_last) {
    outing play;
    auto& waves = play.hunt(element::fire, 1).the<hunting_wave>();
    play.state().wave_replay_number = 1;
    // At 199 no pack follows the victory, even with a ticket in hand. The next tap starts over
    // from wave 1 and leaves no ticket.
    waves.wave_number = 199;
    play.tap(waves);
    EXPECT_EQ(play.win().step(400).count<unit_mob>(), 0);

    EXPECT_EQ(play.tap(waves).step(30).count<unit_mob>(), 3);
    EXPECT_EQ(waves.wave_number, 1);
    EXPECT_EQ(waves.wave_on, wave_mode::waves);
    EXPECT_EQ(play.state().wave_replay_number, 0);
}

TEST(repeat_hunting, pays_for_each_run_and_waits_for_gold) {
    outing play;
    play.state().map_open[0] = 10;
    const auto& repeat = play.hunt(element::fire, 4).the<hunting_repeat_icon>();
    // One run costs 8 here, so 7 gold cannot switch the repeating on, while 15 pays for one run
    // and leaves 7.
    play.state().gold = 7;
    play.tap(repeat).ok();
    EXPECT_FALSE(repeat.hunting_repeat_on);

    play.state().gold = 15;
    play.tap(repeat).ok().step(300);
    EXPECT_EQ(frames_to_respawn(play), 30);
    EXPECT_EQ(play.state().gold, 7);
    EXPECT_EQ(play.the<unit_mob>().unit_lv, 20);

    // Short by one gold, the repeating waits on an empty field without switching itself off. The
    // eighth coin brings the next pack within 31 frames.
    EXPECT_EQ(play.win().step(400).count<unit_mob>(), 0);
    play.state().gold = 8;
    EXPECT_EQ(play.step(31).count<unit_mob>(), 3);
    EXPECT_EQ(play.state().gold, 0);
}

TEST(repeat_hunting, the_discount_runs_only_while_it_is_on_and_never_beside_waves) {
    outing play;
    auto& state = play.state();
    state.map_open[4] = 2;
    state.hunting_repeat_keep_time = 100;
    state.gold = 178;
    const auto& repeat = play.hunt(element::fear, 3).the<hunting_repeat_icon>();
    auto& waves = play.the<hunting_wave>();
    play.tap(waves);
    // A whole respawn passes under the waves, yet the question below still reports 100 seconds of
    // discount, so waves do not use it up.
    frames_to_respawn(play);
    play.tap(repeat);
    EXPECT_EQ(play.game().asked.ims2, "한 판마다 178골드를 내고 사냥을 계속 반복해요.#80% 할인이 100초 남았어요.");

    play.ok().step(88);
    EXPECT_EQ(state.hunting_repeat_keep_time, 97);
    // Accepting the repeating turns the waves off and resets their number; the tap on the waves
    // below turns the repeating off in return.
    EXPECT_EQ(waves.wave_on, wave_mode::off);
    EXPECT_EQ(waves.wave_number, 0);
    play.tap(waves);
    EXPECT_FALSE(repeat.hunting_repeat_on);
}

} // namespace dornwick
