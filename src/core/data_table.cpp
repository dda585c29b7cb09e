/*
 * Turns CSV text into records, sorting the cells by the row of types into a map of numbers and a
 * map of texts, both keyed by column name. The lookups answer an absent column with a default
 * instead of failing.
 */
#include "core/data_table.h"

#include "core/prelude.h"
#include "engine/strings.h"

#include <algorithm>

namespace dornwick {

double csv_record::real(std::string_view column) const {
    const auto found = reals_.find(column);
    // Limited on reading, not on loading: a cell of 5000000000 reads as 999999999.
    return found == reals_.end() ? 0 : std::clamp(found->second, -largest, largest);
}

std::string csv_record::text(std::string_view column) const {
    const auto found = texts_.find(column);
    return found == texts_.end() ? std::string{} : found->second;
}

std::vector<csv_record> csv_load(std::string_view csv) {
    auto lines = lines_of(csv);
    // This must come first, since the next two lines left are taken as names and types.
    std::erase_if(lines, [](std::string_view line) { return line.find_first_not_of(',') == std::string_view::npos; });
    if (lines.size() < 2) return {};
    const auto columns = split(lines[0], ',');
    const auto types = split(lines[1], ',');

    std::vector<csv_record> records;
    for (const auto line : std::span{lines}.subspan(2)) {
        const auto cells = split(line, ',');
        auto& record = records.emplace_back();
        // The shortest row sets the end, so a short line leaves its last columns out of the maps.
        for (std::size_t i = 0; i < std::min({columns.size(), types.size(), cells.size()}); ++i) {
            // If a column name comes twice with the same type, emplace() keeps the first cell.
            if (types[i] == "real") record.reals_.emplace(columns[i], parse_real(cells[i]).value_or(0));
            if (types[i] == "string") record.texts_.emplace(columns[i], cells[i]);
        }
    }
    return records;
}

} // namespace dornwick
