/*
 * One pass with a single flag cuts the listing into strings, and the label and column helpers then
 * pick values out of the header and point lines.
 */
#include "compiler/genio_listing_reader.h"

#include "compiler/number_text.h"
#include "foundation/text.h"

namespace lark {

namespace {

constexpr std::string_view kTerminator = "       0.000       0.000";

bool IsHeader(std::string_view line) {
    return line.rfind("080,", 0) == 0;
}

}  // namespace

bool IsGenioTerminator(std::string_view line) {
    return line.rfind(kTerminator, 0) == 0;
}

std::vector<GenioListedString> ReadGenioListing(const std::vector<std::string>& lines) {
    std::vector<GenioListedString> strings;
    bool inString = false;
    for (const std::string& line : lines) {
        // Tested before the terminator, so a header inside an unended string starts the next one;
        // lines outside a string are dropped.
        if (IsHeader(line)) {
            strings.push_back({line, {}});
            inString = true;
        } else if (inString && IsGenioTerminator(line)) {
            inString = false;
        } else if (inString) {
            strings.back().points.push_back(line);
        }
    }
    return strings;
}

std::string GenioHeaderLabel(std::string_view header) {
    if (header.size() <= 4) {
        return {};
    }
    return Trim(header.substr(4, 4));
}

std::optional<double> GenioNumberColumn(std::string_view line, size_t column) {
    const size_t start = column * kGenioColumnWidth;
    // Keeps substr from throwing past the end: column 2 starts at 24, so a 30-character line still
    // gives its last 6 characters.
    if (start >= line.size()) {
        return std::nullopt;
    }
    return WholeTextToNumber(Trim(line.substr(start, kGenioColumnWidth)));
}

}  // namespace lark
