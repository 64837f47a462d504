#pragma once
// One line of MX input: its text as it stood in the file and its comma-separated fields.

#include <string>
#include <string_view>
#include <vector>

namespace lark {

struct MxInputLine {
    int number = 0;                   // 1-based line of the input file
    std::string text;                 // the line as it stood, without its line end
    std::vector<std::string> fields;  // split at every comma, each trimmed of blanks

    // The first field in lower case: it chooses the command.
    std::string verb() const;
    // Field `index` (0 is the verb); "" when the line has fewer fields.
    const std::string& field(size_t index) const;
};

MxInputLine SplitInputLine(int number, std::string text);
// The same into a line that is used again for every line of a run, keeping its storage.
void SplitInputLineInto(MxInputLine& line, int number, std::string_view text);

// An empty line, or one that begins with a blank: the compiler's notes have three.
bool IsNoteLine(std::string_view text);

}  // namespace lark
