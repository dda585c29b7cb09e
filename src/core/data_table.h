// A CSV table as it lies in its file: a row of column names, a row of types ("real" or "string"), then records.
// Cells are cut at every comma, with no quoting and no trimming.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace dornwick {

// A cell that is missing, of another type or no number reads as 0 or as the empty text.
class csv_record {
public:
    // No number is further from 0, so that each fits an int and no product of a few is infinite.
    static constexpr double largest = 999'999'999;

    double real(std::string_view column) const;
    std::string text(std::string_view column) const;

private:
    friend std::vector<csv_record> csv_load(std::string_view csv);

    std::map<std::string, double, std::less<>> reals_;
    std::map<std::string, std::string, std::less<>> texts_;
};

// Takes any text. Lines that are empty or all commas don't count, and surplus cells are dropped.
std::vector<csv_record> csv_load(std::string_view csv);

} // namespace dornwick
