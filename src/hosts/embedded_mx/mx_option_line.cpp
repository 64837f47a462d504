/*
 * Builds the input line for an option code and its fields, so that a call can be handled like a
 * line read from a file.
 */
#include "hosts/embedded_mx/mx_option_line.h"

#include "foundation/text.h"

namespace lark {

MxInputLine OptionLine(std::string_view option, const MxFields& fields) {
    MxInputLine line;
    line.fields.push_back(Trim(option));
    if (Trim(option) == "031") {
        line.fields.insert(line.fields.end(), {"", "", Trim(fields[0])});
    } else {
        for (const std::string& field : fields) {
            line.fields.push_back(Trim(field));
        }
    }
    while (line.fields.size() > 1 && line.fields.back().empty()) {
        line.fields.pop_back();
    }
    // The text is joined after trimming, so it agrees with the fields; "031" with GC01 reads
    // "031,,,GC01".
    for (size_t i = 0; i < line.fields.size(); ++i) {
        line.text += (i ? "," : "") + line.fields[i];
    }
    return line;
}

}  // namespace lark
