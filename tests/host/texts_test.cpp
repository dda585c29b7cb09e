// The two text sets as they come out in the real typeface.
#include "activities/village/help.h"
#include "core/message_box.h"
#include "engine/canvas.h"
#include "engine/ini.h"
#include "engine/strings.h"
#include "host/drawing/typeface.h"
#include "host/shipped_files.h"
#include "support/stage.h"
#include "text/language.h"

#include <algorithm>
#include <set>

namespace dornwick {
namespace {

// Draws nothing, but notes where each character goes.
class proof_sheet final : public surface {
public:
    // Starts afresh, so that the letters of one drawing are not held against the next.
    void begin(const rect& /*view*/) override { letters.clear(); }
    void picture(spr /*sprite*/, const rect& /*part*/, point /*at*/, const look& /*how*/) override {}
    void fill(const rect& /*area*/, colour /*paint*/, double /*alpha*/, double /*corner_radius*/) override {}
    void glyph(char32_t code, point at, double scale, const tint& /*paint*/, double /*alpha*/) override {
        // Notes the cell of the character, its advance by the line height, rather than its ink.
        // The cell shrinks by 0.01 so that neighbours sharing an edge, or a letter right at a
        // border, do not fail through rounding. Blanks are left out, as they may overhang unseen.
        if (code != ' ') letters.push_back(rect::at(at, point{advance(code), typeface_line} * scale).grown(-0.01));
    }
    double advance(char32_t code) override { return face.advance(code) * typeface_size; }
    rect ink(spr /*sprite*/, int /*frame*/) override { return {}; }

    // Draws the object on a canvas of the whole screen and returns the sheet, so that a check can
    // follow in the same expression.
    proof_sheet& of(const instance& shown) {
        canvas screen{*this, rect::at({}, screen_size)};
        shown.draw(screen);
        return *this;
    }
    // Also true when nothing was drawn, so a caller that expects text has to check letters itself.
    bool within(const rect& area) const {
        return std::ranges::all_of(letters, [&](const rect& each) {
            return area.contains(each.corner()) && area.contains({each.right, each.bottom});
        });
    }
    bool collides() const {
        return std::ranges::any_of(letters, [&](const rect& one) {
            // A cell overlaps itself, so a count of 1 is normal and a second hit means that two
            // characters collide.
            return std::ranges::count_if(letters, [&](const rect& other) { return one.overlaps(other); }) > 1;
        });
    }

    host::typeface face{host::shipped_files{}.typeface()};
    std::vector<rect> letters;
};

struct text_entry {
    std::string section;
    std::string key;
    std::string words;
};

// Lists the Korean entries and then the English ones, each with its section, since the section and
// key decide which box or width a text is tested against.
std::vector<text_entry> entries_of_both_sets() {
    std::vector<text_entry> entries;
    for (const auto set : {korean_ini, english_ini}) {
        const ini file = ini::parse(set);
        for (const auto& section : file.sections()) {
            for (const auto& [key, value] : section.entries) entries.push_back({section.name, key, value});
        }
    }
    return entries;
}

// The section names are matched exactly as they are spelt in the ini texts. The help pages, in
// guide_massage, are not dialogs and get a width of their own.
bool is_dialog_text(const text_entry& entry) {
    return entry.section == "basics_massage" || entry.section == "shop_massage" || entry.section == "quest_massage";
}

// With more digits than a player will see, wherever the game adds a number.
std::string with_numbers(std::string words) {
    constexpr std::string_view placeholder = "b486b";
    while (contains(words, placeholder)) words.replace(words.find(placeholder), placeholder.size(), "999999999");
    // A text that ends in a colon gets one number and one that ends in a blank gets a pair, so
    // "Cost:" becomes "Cost:9999999999". Other texts keep just the numbers put in for their
    // placeholders.
    if (words.ends_with(':')) return words + "9999999999";
    return words.ends_with(' ') ? words + "9999999999/9999999999" : words;
}

// Splits at blanks, # and commas and drops empty pieces, so "a,b##c" gives a, b and c. A line
// break put between words thus changes nothing, while one put inside a word makes two out of it.
std::vector<std::string> words_in(std::string text) {
    std::ranges::replace_if(
        text, [](char c) { return c == '#' || c == ','; }, ' ');
    std::vector<std::string> words;
    for (const auto word : split(text, ' ')) {
        if (!word.empty()) words.emplace_back(word);
    }
    return words;
}

TEST(texts, every_dialog_fits_its_box_and_its_buttons) {
    village_stage play;
    proof_sheet sheet;
    for (const auto& entry : entries_of_both_sets()) {
        if (!is_dialog_text(entry)) continue;
        dialog shown;
        // The key tells which part of the dialog the text fills: the title, the body or the
        // button. The other parts stay empty, so a failure points to this one entry.
        if (contains(entry.key, "_title")) {
            shown.ims = entry.words + " Lv99";
        } else if (contains(entry.key, "_guide")) {
            shown.ims2 = with_numbers(entry.words);
        } else {
            shown.ims_ok = entry.words;
        }
        // Without this, boxes left from the entry before could be the ones looked up below.
        play.game().close_popups();
        play.game().m_s(message::notice, shown);

        const auto& button = play.the<text_box_ok_background>();
        rect above_the_buttons = play.the<text_box_background>().box();
        // Cuts the box off at the top of the button, so that a body text running down into the
        // buttons fails although it is still inside the box.
        above_the_buttons.bottom = button.box().top;
        EXPECT_TRUE(sheet.of(play.the<text_box_background>()).within(above_the_buttons)) << entry.words;
        EXPECT_TRUE(sheet.of(button).within(button.box())) << entry.words;
    }
}

TEST(texts, no_dialog_or_help_line_is_cut_within_a_word) {
    proof_sheet sheet;
    // Serves for measuring and breaking lines, not for drawing, so an empty view will do.
    canvas screen{sheet, {}};
    for (const auto& entry : entries_of_both_sets()) {
        const bool is_help = entry.section == "guide_massage";
        if (!is_help && !is_dialog_text(entry)) continue;
        const std::string words = with_numbers(entry.words);
        // Help lines are broken at a width of 550, dialog lines at 400. The words before and after
        // must match one for one.
        EXPECT_EQ(words_in(screen.text_auto_Line_down(words, is_help ? 550 : 400)), words_in(words));
    }
}

TEST(texts, the_help_menu_and_every_page_fit_the_screen_without_overprinting) {
    village_stage play;
    proof_sheet sheet;
    auto& help = play.game().create<guide_icon1>();
    for (const int language : {korean, english}) {
        use_language(play.game(), language);
        for (int topic = 0; topic <= 20; ++topic) {
            SCOPED_TRACE(testing::Message{} << "language " << language << ", topic " << topic);
            // Topic 0 stands for no topic, which shows the menu; 1 to 20 are the pages.
            help.guide_num = topic == 0 ? std::nullopt : std::optional{topic};
            // An empty sheet would pass both checks below, so a topic that draws nothing has to
            // fail here.
            EXPECT_FALSE(sheet.of(help).letters.empty());
            EXPECT_TRUE(sheet.within(rect::at({}, screen_size)));
            EXPECT_FALSE(sheet.collides());
        }
    }
}

// A character that the typeface lacks comes out blank, or as the same stand-in as any other that it lacks.
TEST(texts, the_typeface_has_every_character_of_the_texts_and_the_tables) {
    std::string written;
    for (const auto& entry : entries_of_both_sets()) written += entry.words;
    for (const auto& row : shipped_tables().table_item.rows()) written += row.name + row.comment;
    for (const auto& row : shipped_tables().table_item_mix.rows()) written += row.name;
    for (const auto& row : shipped_tables().table_unit.rows()) written += row.name;

    proof_sheet sheet;
    // Turns a character into the list of its inked pixels, so that two shapes can be compared with
    // ==. A pixel at x 5, y 3 becomes 305; the numbers stay distinct while a bitmap is no wider
    // than 100.
    const auto shape_of = [&](char32_t code) {
        const auto drawn = sheet.face.rasterise(code, 24);
        std::vector<int> inked;
        for (int y = 0; y < drawn.pixels.height(); ++y) {
            for (int x = 0; x < drawn.pixels.width(); ++x) {
                if (drawn.pixels.at(x, y).a > 0) inked.push_back(100 * y + x);
            }
        }
        return inked;
    };
    // Taken as a character that the typeface lacks: whatever it draws as is the mark of a missing
    // one.
    const auto stand_in = shape_of(U'\U0001F409');
    // The blank counts as seen from the start, because it has no ink and would fail as missing.
    std::set<char32_t> seen{' '};
    for (std::string_view rest = written; !rest.empty();) {
        const auto [code, bytes] = take_character(rest);
        // Each character is drawn once, however often the texts use it.
        if (!seen.insert(code).second) continue;
        const auto shape = shape_of(code);
        EXPECT_TRUE(!shape.empty() && shape != stand_in) << bytes;
    }
}

} // namespace
} // namespace dornwick
