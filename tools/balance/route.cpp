/*
 * Reads and writes the short words for stages, pets and whole routes. A route is read line by
 * line: a party line opens a chapter, and the clear lines after it add goals to that chapter.
 * Words that match no stage or species throw, so a misspelt route stops before anything is played.
 */
#include "balance/route.h"

#include "core/tables.h"

#include <algorithm>
#include <fmt/format.h>
#include <sstream>

namespace dornwick {

namespace {

std::string word_for(const species_row& species) {
    return fmt::format("{}{}", name_of(species.type), species.class_);
}

// "fire3-5" stands for fire3, fire4 and fire5.
void add_goals(std::vector<challenge>& goals, const std::string& word) {
    const auto dash = word.find('-');
    challenge goal = parse_challenge(word.substr(0, dash));
    const int last = dash == std::string::npos ? goal.number : std::stoi(word.substr(dash + 1));
    // Each name is looked up again, so a range that runs past the last stage throws. A range that
    // runs backwards adds nothing.
    for (; goal.number <= last; ++goal.number) goals.push_back(parse_challenge(goal.name()));
}

} // namespace

std::vector<chapter> parse_route(const tables& data, const std::string& text) {
    std::vector<chapter> route;
    std::istringstream lines{text};
    for (std::string line; std::getline(lines, line);) {
        // Cuts off a comment; without a '#', find gives npos and the whole line stays. Lines with
        // no words left are skipped.
        std::istringstream words{line.substr(0, line.find('#'))};
        std::string verb;
        if (!(words >> verb)) continue;
        if (verb == "party") {
            route.emplace_back();
            for (std::string word; words >> word;) route.back().pets.push_back(parse_fighter(data, word));
        } else if (verb == "clear" && !route.empty()) {
            for (std::string word; words >> word;) add_goals(route.back().goals, word);
        } else {
            throw std::runtime_error{"the route can't go on with: " + line};
        }
    }
    return route;
}

challenge parse_challenge(std::string_view name) {
    const auto all = all_challenges();
    const auto found = std::ranges::find(all, name, &challenge::name);
    if (found == all.end()) throw std::runtime_error{fmt::format("there is no stage {}", name)};
    return *found;
}

fighter parse_fighter(const tables& data, const std::string& word) {
    const auto number_after = [&](char mark) {
        // Reads "fire6:20/8+3" as level 20, equipment 8 and strengthening 3, because stoi stops at
        // the first character that isn't a digit. A missing mark gives 0, which means no
        // equipment, or level 1 after the maximum below.
        const auto place = word.find(mark);
        return place == std::string::npos ? 0 : std::stoi(word.substr(place + 1));
    };
    const auto& all = data.table_unit.rows();
    const auto species = std::ranges::find(all, word.substr(0, word.find_first_of(":/")), word_for);
    if (species == all.end()) throw std::runtime_error{"there is no species " + word};
    const int gear = number_after('/');
    return {species->id, gear > 0 ? outfit{item::equipment(gear), number_after('+')} : outfit{},
            std::max(1, number_after(':'))};
}

// Writes what parse_fighter reads. The campaign also files its measured hauls under this text, so
// whatever changes a haul has to appear in it.
std::string describe(const tables& data, party pets) {
    std::vector<std::string> words;
    for (const fighter& pet : pets) {
        auto& word = words.emplace_back(fmt::format("{}:{}", word_for(data.table_unit[pet.num]), pet.level));
        if (pet.gear == outfit{}) continue;
        // The distance from equipment(0) gives back the number that parse_fighter passed in.
        word += fmt::format("/{}", static_cast<int>(pet.gear.num) - static_cast<int>(item::equipment(0)));
        if (pet.gear.item_lv > 0) word += fmt::format("+{}", pet.gear.item_lv);
    }
    return fmt::format("{}", fmt::join(words, " "));
}

} // namespace dornwick
