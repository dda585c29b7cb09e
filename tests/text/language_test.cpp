#include "text/language.h"

#include "engine/ini.h"
#include "support/stage.h"

namespace dornwick {
namespace {

std::size_t keys_in(const ini& file) {
    std::size_t count = 0;
    for (const auto& section : file.sections()) count += section.entries.size();
    return count;
}

TEST(language, the_catalogue_file_holds_the_chosen_set_alone) {
    for (const auto& [stored, keys] : {std::pair{korean, 577U}, {english, 722U}, {2, 577U}}) {
        stage play;
        use_language(play.game(), stored);
        EXPECT_EQ(keys_in(ini::parse(play.disk.read("kov_language.ini").value())), keys);
    }
}

TEST(language, what_the_english_set_lacks_reads_as_korean) {
    stage play;
    const dialog in_korean = play.game().texts.topic("new");
    use_language(play.game(), english);
    EXPECT_NE(play.game().texts.topic("new").ims, in_korean.ims);

    const ini reference = ini::parse(korean_ini);
    for (const auto& section : reference.sections()) {
        if (section.name != "shop_massage") continue;
        for (const auto& each : section.entries) EXPECT_NE(play.game().texts.shop(each.key), "") << each.key;
    }
}

} // namespace
} // namespace dornwick
