/*
 * Checks that the game has words for what it asks, in Korean and in English. Two tests look at the
 * language file and at the fallback from one set to the other. The rest run once per language on a
 * shop stage: they touch controls, walk the quest chain or look keys up directly. Where a box
 * opens, read_box checks its texts, notes its id and removes it, so that the next touch starts
 * without one.
 */
#include "text/language.h"

#include "activities/quests/quest_giver.h"
#include "core/fade.h"
#include "core/popup.h"
#include "engine/ini.h"
#include "engine/strings.h"
#include "frame/settings/drop_down.h"
#include "items/shop/browser.h"
#include "support/shopping.h"

#include <set>

namespace dornwick {
namespace {

std::size_t keys_in(const ini& file) {
    std::size_t count = 0;
    for (const auto& section : file.sections()) count += section.entries.size();
    return count;
}

TEST(language, the_catalogue_file_holds_the_chosen_set_alone) {
    // The stored value 2 must give as many keys as korean does.
    for (const auto& [stored, keys] : {std::pair{korean, 577U}, {english, 722U}, {2, 577U}}) {
        stage play;
        use_language(play.game(), stored);
        EXPECT_EQ(keys_in(ini::parse(play.disk.read("kov_language.ini").value())), keys);
    }
}

TEST(language, what_the_english_set_lacks_reads_as_korean) {
    stage play;
    // A copy, so that it keeps the Korean texts when use_language changes those of the game.
    const catalogue in_korean = play.game().texts;
    use_language(play.game(), english);
    EXPECT_NE(play.game().texts.basics("new_title"), in_korean.basics("new_title"));
    EXPECT_EQ(play.game().texts.basics("making_title"), in_korean.basics("making_title"));
}

class both_languages : public testing::TestWithParam<int> {
protected:
    // play has entered the village before this body runs, so the language changes in a game under
    // way.
    both_languages() { use_language(play.game(), GetParam()); }

    // Checks the box that has just been opened, if any, and clears the way for the next touch.
    void read_box() {
        if (const auto id = play.asking()) {
            const dialog& words = play.game().asked;
            for (const auto& text : {words.ims, words.ims2, words.ims_ok, words.ims_no}) {
                // An empty text fails here, and so does one like "Lv 3/10", which has figures but
                // no words.
                EXPECT_NE(text.find_first_not_of("0123456789/ Lv"), std::string::npos)
                    << "message " << static_cast<int>(*id) << ": " << words.ims << words.ims2;
            }
            read.insert(*id);
        }
        play.game().destroy_all<parent_ui>();
        play.game().destroy_all<room_fade>();
    }

    // No frame runs in between, so the room stays whatever a control would lead to.
    void touch_everything() {
        for (auto& each : play.game().all<actor>()) {
            if (dynamic_cast<next*>(&each) || dynamic_cast<set_up*>(&each)) continue; // they put the others away
            for (const auto touch : {&instance::on_tap, &instance::on_double_tap}) {
                // The first touch, or the clearing in read_box, may have ended this instance, so
                // it is asked before each of the two.
                if (each.alive()) (each.*touch)();
                read_box();
            }
        }
    }

    shop_stage play;
    std::set<message> read;
};

TEST_P(both_languages, every_control_of_the_village_and_the_shops_asks_in_full) {
    // Tapped by hand, because touch_everything passes over set_up. The same goes for next further
    // down.
    play.tap(play.the<set_up>());
    touch_everything();
    // zone::shop comes last, so that play still stands in it when next is tapped after the loop.
    for (const zone shop : {zone::event, zone::soul_shop, zone::skill_books, zone::shop}) {
        play.game().destroy_all<portal_system_normal>();
        play.visit(shop);
        touch_everything();
    }
    play.tap(play.on_screen(play.the<next>()) + point{15, 0});
    touch_everything();
    // read_box passes quietly when no box is open. These four ids prove that the touches did open
    // boxes.
    for (const message id : {message::board, message::buy_soul, message::skill_book_draw, message::buy_goods}) {
        EXPECT_TRUE(read.contains(id)) << static_cast<int>(id);
    }
}

TEST_P(both_languages, every_step_of_the_quest_chain_has_all_its_words) {
    auto& state = play.state();
    // confirm_quest moves quest_check on, which is what ends this loop. The phases within a step
    // are set by hand, so no quest has to be played.
    while (state.quest_check <= last_quest_step) {
        for (const auto phase : {quest_phase::offered, quest_phase::accepted, quest_phase::done}) {
            state.quest_sub_check = phase;
            play.the<npc_quest1>().on_tap();
            // Stops the test if no quest box came up, since read_box would then have nothing to
            // check.
            ASSERT_EQ(play.asking(), message::quest);
            read_box();
        }
        confirm_quest(play.game());
    }
}

// The keys that only a certain place or state of the game leads to.
TEST_P(both_languages, the_other_keys_that_features_read_have_texts) {
    using reader = std::string (catalogue::*)(std::string_view) const;
    // Every stem of a family is joined with each of its endings: "new" and "_title" make
    // "new_title", "a1000" and "093" make "a1000093".
    const struct {
        reader section;
        std::string_view stems;
        std::string_view endings;
    } families[] = {
        {&catalogue::basics,
         "new review boss mine training fishing event_zone cash soul costume making skill_book escape leadership "
         "sell sell2 soul_steal2 pet_increase storage_item event_npc2",
         "_title _guide _ok _no"},
        {&catalogue::basics, "constraint_title constraint_guide", "1 2 3 4 5"},
        {&catalogue::basics, "constraint coupon_error pet_increase2", "_ok _no"},
        {&catalogue::basics, "costume2 costume3 storage_item2 event1", "_title _guide _ok"},
        {&catalogue::basics, "costume1", "_title _guide1 _guide2 _guide3 _guide4 _ok"},
        {&catalogue::basics, "hunting_repeat hunting_repeat2", "_title _guide0 _guide1 _ok _no"},
        {&catalogue::basics, "storage_egg storage_friend", "_title _guide 2_title"},
        {&catalogue::basics, "coupon1 web_error version_error pet_increase2", "_guide"},
        {&catalogue::basics, "event2", "_guide _ok"},
        {&catalogue::shop, "shop_soul shop_soul2 shop_soul3 shop_soul4 shop_soul5 shop_soul6", "_guide _guide2"},
        {&catalogue::shop, "shop_soul", "_ok _ok2"},
        {&catalogue::skill, "a1000 b1000", "093 094 095 096 097 098 099 100 101"},
        {&catalogue::quest, "quest22", "_title0 _guide0 _guide2"},
    };
    for (const auto& [section, stems, endings] : families) {
        for (const auto stem : split(stems, ' ')) {
            for (const auto ending : split(endings, ' ')) {
                // A missing text is expected to read as empty. As English falls back on Korean, a
                // key that only the Korean set holds passes in both runs.
                EXPECT_NE((play.game().texts.*section)(std::string{stem}.append(ending)), "") << stem << ending;
            }
        }
    }
}

// Makes six tests of the three above, each in Korean and in English.
INSTANTIATE_TEST_SUITE_P(language, both_languages, testing::Values(korean, english));

} // namespace
} // namespace dornwick
