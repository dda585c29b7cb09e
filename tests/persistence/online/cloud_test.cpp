/*
 * Follows a game to the server and back. The save button uploads it as nine texts, one for each
 * category; 21 quick taps on the code icon ask for them again, and the answers are written to the
 * backup tumbal_save1, not into the running game. Loading that backup is a separate step after a
 * relaunch. The tests play the server, so they choose the order, status and content of the
 * answers.
 */
#include "online_stage.h"
#include "persistence/backups.h"
#include "persistence/online/code_id_icon.h"
#include "persistence/online/web_save_system.h"
#include "persistence/save_button.h"

namespace dornwick {

namespace {

using cloud = std::array<std::string, category_count>;

// Presses the save button and keeps what the server would.
cloud upload(online_stage& play) {
    play.tap(play.the<save_button>());
    const std::string head = "id_code=123456789012info";
    cloud kept;
    std::string order;
    for (const auto& request : play.take_requests("data/data_upload.php")) {
        EXPECT_TRUE(request.body.starts_with(head));
        // After the head comes one digit for the category and then the text, so info4num@ starts
        // the text of category 4. Storing by digit puts the texts in category order, although 8 is
        // sent before 5.
        order += request.body.at(head.size());
        kept.at(static_cast<std::size_t>(order.back() - '0')) = request.body.substr(head.size() + 1);
    }
    EXPECT_EQ(order, "012348567");
    return kept;
}

void tap_code_id(online_stage& play, int times) {
    for (int tap = 0; tap < times; ++tap) play.tap(play.the<code_id_icon>());
}

void answer(online_stage& play, std::size_t number, const std::string& text, int status = 200) {
    // Exactly one request must be waiting for this text.
    EXPECT_EQ(play.server.answer("data/123456789012/info" + std::to_string(number) + ".txt", text, status), 1);
}

cloud cloud_of_a_rich_player() {
    online_stage play;
    give_one_of_everything(play.game());
    return upload(play);
}

} // namespace

TEST(cloud_copy, brings_everything_back_to_another_device_through_the_hidden_load) {
    online_stage home;
    give_one_of_everything(home.game());
    home.state().gold = 123'456'789'012'345;
    home.state().costume_list = "0010";
    home.state().coupon_reuse_lock_list = {"a@b/c&d=e+%", "쿠폰"};
    home.state().attendance_day = date_at({2026, 3, 31, 23, 59, 59});
    // The separators are dropped from the nickname, which comes back as abc, while the coupon list
    // must return unchanged.
    home.state().nickname = "a/b@c";
    const cloud kept = upload(home);
    EXPECT_EQ(kept[4], "num@1000003/xy@523.60/item_lv@7/ab_bonus@4.40/add_ab@3,120,0,0,9,5,/");
    EXPECT_EQ(kept[7].find("map_lock"), std::string::npos);

    online_stage away;
    away.visit(zone::shop);
    tap_code_id(away, 21);
    // Answers from 8 down to 0, as the order of arrival must not matter.
    for (std::size_t number = kept.size(); number-- > 0;) answer(away, number, kept[number]);
    EXPECT_TRUE(away.step(61).the<web_save_system>().shows_band());
    // The download has gone to the backup; the running game keeps its own state.
    EXPECT_EQ(away.state().gold, 0);

    ASSERT_TRUE(holds_complete_set(away.game(), tumbal_save1));
    load_backup(away.relaunch().game(), tumbal_save1);
    const auto restored = gather_contents(away.game());
    for (const category which : all_categories) {
        EXPECT_EQ(category_text(restored, which), kept[static_cast<std::size_t>(which)]);
    }
    EXPECT_EQ(away.the<unit_pet>().record(), dressed_pet);
    EXPECT_EQ(away.state().gold, home.state().gold);
    EXPECT_EQ(away.state().costume_list, "0010");
    EXPECT_EQ(away.state().coupon_reuse_lock_list, home.state().coupon_reuse_lock_list);
    EXPECT_EQ(parts_of(away.state().attendance_day).day, 31);
    EXPECT_EQ(away.state().nickname, "abc");
}

TEST(cloud_copy, leaves_the_backup_alone_unless_all_nine_texts_of_one_download_are_sound) {
    const cloud kept = cloud_of_a_rich_player();
    online_stage play;
    upload(play);
    play.visit(zone::shop);
    const auto before = play.disk.files;

    struct flaw {
        std::size_t number;
        std::string text;
        int status;
    };
    for (const auto& flawed : {flaw{0, "", 404}, flaw{2, "", 500}, flaw{8, "", 0}, flaw{7, "<html>", 200}}) {
        // An icon fetches once, so each round needs a fresh shop page.
        play.game().destroy_all<shop_page_object>();
        play.game().seams.dress_shop_page(play.game(), 1);
        tap_code_id(play, 21);
        for (std::size_t number = 0; number < kept.size(); ++number) {
            if (number != flawed.number) answer(play, number, kept[number]);
        }
        // The flawed answer comes last, when the other eight are already there, and still nothing
        // may be written.
        answer(play, flawed.number, flawed.text, flawed.status);
        EXPECT_TRUE(play.step(100).disk.files == before) << flawed.number;
        EXPECT_FALSE(play.the<web_save_system>().shows_band()) << flawed.number;
    }
}

TEST(cloud_copy, refuses_a_text_that_no_save_would_give) {
    const std::string stack = "num@4000014/xy@400.50/item_num@3/";
    // Another num starts a new entry, so the same stack twice gives two entries.
    EXPECT_EQ(read_category(stack + stack, category::other_items).value().size(), 2);
    EXPECT_TRUE(read_category("", category::graves));
    // One flaw each: no amount, no closing slash, a foreign key, an amount that is no number, a
    // second @, an equipment id among other items, and a lone slash. A sound first entry doesn't
    // save the text.
    for (const std::string& text : std::to_array<std::string>({
             stack + "num@4000014/xy@400.50/",
             stack + "num@4000014",
             stack + "gold@1/",
             "num@4000014/xy@400.50/item_num@many/",
             "num@4000014/xy@400.50/item_num@3@4/",
             "num@1000003/xy@400.50/item_num@3/",
             "/",
         })) {
        EXPECT_FALSE(read_category(text, category::other_items)) << text;
    }
    EXPECT_FALSE(read_category(stack, category::equipment));
    // A family may be empty, as the graves above, but the variables may not.
    EXPECT_FALSE(read_category("", category::variables));
    EXPECT_FALSE(read_category("date@-4/", category::variables));
}

TEST(code_id_icon, fetches_once_after_twenty_one_quick_taps) {
    online_stage play;
    play.visit(zone::shop);
    tap_code_id(play, 20);
    // The pause starts the count again, so 20 and 20 taps don't add up to 21.
    play.step(60);
    tap_code_id(play, 20);
    EXPECT_EQ(play.take_requests("data/").size(), 0);
    tap_code_id(play, 1);
    EXPECT_EQ(play.take_requests("data/").size(), 9);
    tap_code_id(play, 30);
    EXPECT_EQ(play.take_requests("data/").size(), 0);
}

} // namespace dornwick
