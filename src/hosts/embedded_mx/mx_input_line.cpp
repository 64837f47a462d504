#include "hosts/embedded_mx/mx_input_line.h"

#include "foundation/text.h"

namespace lark {

std::string MxInputLine::verb() const {
    return ToLower(field(0));
}

const std::string& MxInputLine::field(size_t index) const {
    static const std::string kNone;
    return index < fields.size() ? fields[index] : kNone;
}

MxInputLine SplitInputLine(int number, std::string text) {
    MxInputLine line;
    line.number = number;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        const std::string_view field = std::string_view(text).substr(
            start, comma == std::string::npos ? comma : comma - start);
        line.fields.push_back(Trim(field));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    line.text = std::move(text);
    return line;
}

bool IsNoteLine(std::string_view text) {
    return text.empty() || text.front() == ' ';
}

}  // namespace lark
