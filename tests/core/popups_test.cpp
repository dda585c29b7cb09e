/*
 * Checks how message boxes, text prompts, room fades and dragged actors share one finger, and how
 * the controller's meat timer runs. A tap either closes a box or reaches an actor's on_tap, and a
 * prompt's answer comes back later through on_prompt. The two small buttons count their uses, so a
 * tap that was swallowed shows as a count that did not move.
 */
#include "core/controller.h"
#include "core/draggable.h"
#include "core/popup.h"
#include "support/stage.h"

namespace dornwick {
namespace {

// A control that asks a question, as nearly all of them do.
struct asking_button final : actor {
    asking_button() { sprite = spr::reward; }
    void on_tap() override {
        if (game().popup_open()) return;
        ++uses;
        game().m_s(message::notice, {"title", "body", "ok", "no"});
    }
    int uses = 0;
};

TEST(message_box, keeps_its_question_until_it_is_answered) {
    village_stage play;
    play.game().m_s(message::notice, {});
    // Asked while the notice is open, the quit question is dropped and not queued: after ok and
    // 200 more frames no box has come up.
    play.game().m_s(message::quit, {});
    play.step().tap(point{160, 70});
    EXPECT_EQ(play.asking(), message::notice);
    EXPECT_EQ(play.count<parent_ui>(), 3);

    play.ok().step(200);
    EXPECT_FALSE(play.game().popup_open());
    EXPECT_FALSE(play.game().ended());
}

TEST(message_box, no_an_outside_press_and_a_camera_move_all_close_it_without_acting) {
    const std::function<void(stage&)> ways[] = {
        [](stage& play) { play.no(); },
        [](stage& play) {
            play.tap(point{10, 170});
        },
        [](stage& play) { play.game().view.x = page::items; },
    };
    for (const auto& close : ways) {
        village_stage play;
        play.game().m_s(message::quit, {});
        close(play.step());
        play.step(200);
        EXPECT_FALSE(play.game().popup_open());
        EXPECT_FALSE(play.game().ended());
    }
}

TEST(popups, the_closing_press_spares_the_control_beneath_and_the_opening_press_spares_the_popup) {
    village_stage play;
    auto& button = play.game().create<asking_button>({20, 150});
    // The first tap opens the box. The second lies outside the box and closes it without reaching
    // the button, so uses stays at 1.
    play.tap(button).tap(button);
    EXPECT_EQ(button.uses, 1);
    EXPECT_FALSE(play.asking());

    // Closed by its own button, the box leaves the controller ready to close popups.
    play.tap(button).ok().tap(button);
    EXPECT_EQ(button.uses, 3);
    EXPECT_TRUE(play.asking());
}

TEST(popups, a_prompt_blocks_until_it_is_answered_though_nobody_waits_for_it) {
    village_stage play;
    auto& button = play.game().create<asking_button>({20, 150});
    // The request id is thrown away, yet the prompt keeps the button out of reach until the finger
    // answers it.
    play.game().ask_text("?");
    play.step(2).tap(button);
    EXPECT_FALSE(play.game().can_ask_text());
    EXPECT_EQ(button.uses, 0);

    play.finger().answer("");
    EXPECT_TRUE(play.game().can_ask_text());
    play.tap(button);
    EXPECT_EQ(button.uses, 1);
}

// Asks for a text and tells what was typed, as the codes, coupons and nicknames do; a cancel tells nothing.
struct prompting_button final : actor {
    prompting_button() { sprite = spr::reward; }
    void on_tap() override {
        // A second ask_text would overwrite asked, and the answer to the first prompt would then
        // no longer be known as this button's own.
        if (game().popup_open() || !game().can_ask_text()) return;
        ++uses;
        asked = game().ask_text("?");
    }
    void on_prompt(request_id prompt, const std::string& typed) override {
        if (prompt == asked && !typed.empty()) game().m_s(message::notice, {"title", typed, "ok", "no"});
    }
    request_id asked{};
    int uses = 0;
};

TEST(popups, the_first_tap_after_a_prompt_and_its_notice_acts_but_the_press_that_closes_the_notice_does_not) {
    const struct {
        const char* typed;
        std::function<void(stage&, const instance&)> close_notice;
    } ways[] = {
        {"", [](stage&, const instance&) {}},
        {"wrong", [](stage& play, const instance&) { play.ok(); }},
        {"wrong", [](stage& play, const instance&) { play.no(); }},
        {"wrong", [](stage& play, const instance& button) { play.tap(button); }},
    };
    // The first tap opens the prompt and makes uses 1. Closing the notice must leave it at 1, even
    // in the last way, where the closing press lands on the button itself. The next tap makes it 2
    // and opens a new prompt.
    for (const auto& [typed, close_notice] : ways) {
        village_stage play;
        auto& button = play.game().create<prompting_button>({20, 150});
        play.tap(button).step(2).finger().answer(typed);
        play.step(2);
        EXPECT_EQ(play.asking().has_value(), *typed != 0);
        close_notice(play, button);
        EXPECT_FALSE(play.game().popup_open()) << typed;
        EXPECT_EQ(button.uses, 1);

        play.tap(button);
        EXPECT_EQ(button.uses, 2) << typed;
        EXPECT_TRUE(play.game().prompt());
    }
}

TEST(controller, meat_grows_back_up_to_its_cap) {
    village_stage play;
    auto& state = play.state();
    state.boss_replay_number = 9;
    // The delay is in seconds: two of them leave 9, and the third makes 10. At the cap the
    // countdown stands still, or five more seconds would have left 595.
    state.boss_replay_delay = 3;
    play.step(2 * frames_per_second);
    EXPECT_EQ(state.boss_replay_number, 9);
    play.step(frames_per_second);
    EXPECT_EQ(state.boss_replay_number, 10);
    play.step(5 * frames_per_second);
    EXPECT_EQ(state.boss_replay_delay, 600);
}

TEST(room_fade, a_second_request_cannot_queue_another_room) {
    village_stage play;
    play.game().room_goto_fade(room_id::waiting_shop);
    play.step(10);
    EXPECT_EQ(play.game().room(), room_id::village);
    // Sent in the middle of the fade, this request is dropped: the next frame reaches the shop,
    // and the hunt does not follow once the fade is over.
    play.game().room_goto_fade(room_id::waiting_hunt);
    play.step();
    EXPECT_EQ(play.game().room(), room_id::waiting_shop);
    EXPECT_EQ(play.wait_for_fade().game().room(), room_id::waiting_shop);
}

TEST(draggable, follows_only_a_press_that_began_on_it) {
    struct box final : draggable {
        box() { sprite = spr::reward; }
        void on_step() override { drag_obj(); }
    };
    village_stage play;
    auto& moved = play.game().create<box>({50, 100});
    // Begun at x 10, off the box, this press does not pick it up on reaching it.
    play.drag(point{10, 100}, point{50, 100});
    // After a press and release within one frame the box must not stay held and follow the later
    // move.
    play.game().run_frame({.pointer = {50, 100}, .first = {.pressed = true, .released = true}});
    play.finger().move({90, 90});
    EXPECT_EQ(moved.position(), (point{50, 100}));

    // The grip keeps its offset: 30 right and 20 down take the box from 50, 100 to 80, 120, not to
    // the finger at 82, 121.
    play.drag(point{52, 101}, point{82, 121});
    EXPECT_EQ(moved.position(), (point{80, 120}));
    EXPECT_FALSE(moved.scr_drag);
}

} // namespace
} // namespace dornwick
