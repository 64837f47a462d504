/*
 * Splits an input line at its commas into blank-trimmed fields, reusing the storage of a line that
 * is passed in again.
 */
#include "hosts/embedded_mx/mx_input_line.h"

#include "foundation/text.h"

namespace lark {

std::string MxInputLine::verb() const {
    return ToLower(field(0));
}

const std::string& MxInputLine::field(size_t index) const {
    // A reference is returned, so the empty result must outlive the call; hence the static.
    static const std::string kNone;
    return index < fields.size() ? fields[index] : kNone;
}

void SplitInputLineInto(MxInputLine& line, int number, std::string_view text) {
    line.number = number;
    line.text.assign(text);
    size_t count = 0;
    size_t start = 0;
    // Empty fields are kept: "080, LABL ," gives 080, LABL and an empty field, and an empty line
    // gives one empty field.
    while (true) {
        const size_t comma = text.find(',', start);
        std::string_view field =
            text.substr(start, comma == std::string_view::npos ? comma : comma - start);
        while (!field.empty() && field.front() == ' ') {
            field.remove_prefix(1);
        }
        while (!field.empty() && field.back() == ' ') {
            field.remove_suffix(1);
        }
        if (count < line.fields.size()) {
            line.fields[count].assign(field);
        } else {
            line.fields.emplace_back(field);
        }
        ++count;
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    // Drops the fields left from a longer earlier line, which field() would otherwise still
    // return.
    line.fields.resize(count);
}

MxInputLine SplitInputLine(int number, std::string text) {
    MxInputLine line;
    SplitInputLineInto(line, number, text);
    return line;
}

bool IsNoteLine(std::string_view text) {
    return text.empty() || text.front() == ' ';
}

}  // namespace lark
