#pragma once
// One source line as the directives see it: the line and its comma-separated fields, a
// value the line loop builds for each line and hands to the line's directive.

#include <array>
#include <cstddef>
#include <string>

namespace lark {

// The most fields a line, and the most arguments a call, can have.
constexpr int kMaxFields = 15;

struct LineFields {
    // The line as it was split: bar expressions substituted, "#" and "if " lines in their
    // directive form ("let,...", "if,...").
    std::string line;
    // The fields, trimmed, as written (a field that is one bar expression is its value);
    // the fields the line does not have are "".
    std::array<std::string, kMaxFields> fieldTable;
    size_t count = 0;

    const std::string& operator[](size_t i) const { return fieldTable[i]; }
};

}  // namespace lark
