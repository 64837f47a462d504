#pragma once
// Reading the fixed-column listing that the engine writes for a GENIO request: after a
// line beginning with "080," the points of one string follow, one line each, numbers in
// columns of 12 characters, up to the terminator line whose first 24 characters are
// "       0.000       0.000".

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lark {

constexpr size_t kGenioColumnWidth = 12;

struct GenioListedString {
    std::string header;               // the "080,..." line as written
    std::vector<std::string> points;  // the point lines, in order
};

// The strings of a listing, in order. A listing that ends inside a string keeps the
// points read so far.
std::vector<GenioListedString> ReadGenioListing(const std::vector<std::string>& lines);

// The label of a header line "080,LABL" or "080,LABL,PART" (characters 5 to 8).
std::string GenioHeaderLabel(std::string_view header);

// The number in 12-character column `column` (from 0) of a point line; nullopt when the
// column is missing or holds no number.
std::optional<double> GenioNumberColumn(std::string_view line, size_t column);

bool IsGenioTerminator(std::string_view line);

}  // namespace lark
