/*
 * Builds the info line of an item: name and comment for ordinary goods, and for equipment a title
 * with grade, strengthen level and points, then its three options.
 */
#include "items/description.h"

#include "core/tables.h"

namespace dornwick {

namespace {

constexpr std::array grade_words{"없음 ", "일반 ", "매직 ", "레어 ", "에픽 ", "유니크 ", "레전드 "};
constexpr per_stat<const char*> option_labels{{"HP+", "DEF+", "STR+", "DEC+", "CRI+"}};

std::string text_of(const option_row& option) {
    for (const stat each : all_stats) {
        if (option.adds_flat_to(each)) return option_labels[each] + std::to_string(option.value);
        if (option.adds_percent_to(each)) return option_labels[each] + std::to_string(option.value) + "%";
    }
    return {};
}

} // namespace

std::string description_of(const item_record& record, const item_row& row) {
    if (kind_of(record.num) != item_kind::equipment) return "[" + row.name + "] " + row.comment;
    // The grade's number picks the word, so grade_words must keep the order of that enum. Points
    // count from 0 but read from 1: item_lv 3 with 4 points ends in "+3 Lv5".
    const std::string title = grade_words[static_cast<std::size_t>(record.ab_bonus.grade())] + row.name + "+" +
                              std::to_string(record.item_lv) + " Lv" + std::to_string(record.ab_bonus.points + 1);
    const auto& [first, second, third] = record.add_ability;
    return "[" + title + "] " + row.comment + "#" + text_of(first) + " " + text_of(second) + " " + text_of(third);
}

} // namespace dornwick
