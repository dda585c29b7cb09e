/*
 * Turns a saved game into one text for each category and checks and rebuilds it on the way back.
 * Outgoing records are picked from their family by a telling key and stripped of characters that
 * the format can't carry. An incoming text is split into records, and each is compared with the
 * form that a save would give it; one bad record rejects the whole category. Reading leaves the
 * save contents alone: add_category() is the step that changes them.
 */
#include "persistence/online/cloud_copy.h"

#include "core/state.h"
#include "engine/rows.h"
#include "engine/strings.h"
#include "persistence/online/wire.h"
#include "persistence/records/families.h"
#include "persistence/records/variables.h"

#include <cmath>
#include <functional>

namespace dornwick {

namespace {

struct family_category {
    category which;
    family source;
    // The items family feeds two categories, and this key is what tells a piece of equipment from
    // any other item.
    std::string_view count_key; // each of its records has it, and no other record of the family
};

constexpr auto family_categories = std::to_array<family_category>({
    {category::pets, family::pets, "item_equip_ab_bonus"},
    {category::stored_pets, family::stored_pets, "storage_pet_ab_bonus"},
    {category::graves, family::graves, "grave_item_equip_ab_bonus"},
    {category::skill_books, family::skill_books, "delay"},
    {category::equipment, family::items, "item_lv"},
    {category::other_items, family::items, "item_num"},
    {category::souls, family::souls, "soul_lv"},
    {category::crops, family::crops, "final_image"},
});

// The variables have no row, so callers must deal with them first, or this would dereference a
// null pointer.
const family_category& row_of(category which) {
    return *find_row(family_categories, &family_category::which, which);
}

bool belongs_to(const family_category& row, const saved_fields& record) {
    return find_row(record, &saved_field::key, row.count_key) != nullptr;
}

// Used both for the text that is sent and for the model that an answer is held against, so the two
// agree on which keys are left out.
saved_fields travelling(saved_fields variables) {
    std::erase_if(variables, [](const saved_field& each) { return each.key.starts_with("map_lock"); });
    return variables;
}

// Nothing is escaped, so neither a separator nor what a form gives a meaning to may pass.
bool can_travel(char c) {
    return is_letter(c) || is_digit(c) || contains(".,-_", {&c, 1});
}

// Characters are dropped, not replaced: "a/b@c" travels as "abc".
std::string wire_text(std::string text) {
    std::erase_if(text, std::not_fn(can_travel));
    return text;
}

// Two decimals must not round up to the next whole number: a claim at 23:55 would move to the day after.
std::string wire_text(double number) {
    // 45000.9965 is held down to 45000.99, while 45000.5 is below that limit and stays. A number
    // that is about whole passes unchanged.
    return to_text(about(number, rounded(number)) ? number : std::min(number, std::floor(number) + 0.99));
}

std::string record_text(const saved_fields& record) {
    std::string text;
    for (const auto& [key, value] : record) {
        text += key + "@" + std::visit([](const auto& held) { return wire_text(held); }, value) + "/";
    }
    return text;
}

// A record ends where its first key comes round again.
std::optional<category_records> split_records(std::string_view text) {
    auto pairs = split(text, '/');
    // A complete text ends in a slash, which leaves an empty last piece. Anything else there means
    // that the text was cut short.
    if (!pairs.back().empty()) return std::nullopt;
    pairs.pop_back();

    category_records records;
    for (const auto pair : pairs) {
        const auto halves = split(pair, '@');
        if (halves.size() != 2 || !std::ranges::all_of(halves[1], can_travel)) return std::nullopt;
        // "a@1/b@2/a@3/" gives two records, the first with a and b and the second with a alone.
        // This works because a record doesn't repeat its first key.
        if (records.empty() || records.front().front().key == halves[0]) records.emplace_back();
        records.back().push_back({std::string{halves[0]}, std::string{halves[1]}});
    }
    return records;
}

// Keys must match in number and order too. The values found are all strings, since split_records()
// makes no others, so std::get can't throw; where the model holds a number, the string must parse
// as one.
bool has_form_of(const saved_fields& record, const saved_fields& model) {
    return std::ranges::equal(record, model, [](const saved_field& found, const saved_field& expected) {
        return found.key == expected.key &&
               (std::holds_alternative<std::string>(expected.value) || parse_real(std::get<std::string>(found.value)));
    });
}

// An empty text passes for every category but the variables, which must be exactly one record.
bool well_formed(const category_records& records, category which) {
    if (which == category::variables) {
        return records.size() == 1 && has_form_of(records.front(), travelling(save_var({})));
    }
    const auto& row = row_of(which);
    return std::ranges::all_of(records, [&](const saved_fields& record) {
        // The key is tested first, so that equipment in the answer for the other items is refused
        // even though both are valid records of one family.
        return belongs_to(row, record) && has_form_of(record, as_saved(row.source, record));
    });
}

} // namespace

std::string category_text(const save_contents& contents, category which) {
    if (which == category::variables) return record_text(travelling(contents.variables));
    const auto& row = row_of(which);
    std::string text;
    for (const auto& record : contents[row.source]) {
        if (belongs_to(row, record)) text += record_text(record);
    }
    return text;
}

std::optional<category_records> read_category(std::string_view answer, category which) {
    auto records = split_records(answer);
    if (records && !well_formed(*records, which)) records.reset();
    return records;
}

// Variables are replaced but other records are appended, so adding a category twice doubles it,
// and the order of the calls becomes the order within the items family.
void add_category(save_contents& contents, category which, const category_records& records) {
    for (const auto& record : records) {
        if (which == category::variables) {
            contents.variables = record;
        } else {
            contents[row_of(which).source].push_back(record);
        }
    }
}

} // namespace dornwick
