/*
 * Looks up a model's section in defmods.txt by exact line comparison and cuts the value from the
 * second line after the first matching header; ReadDefmods supplies the content and passes an
 * unreadable file on as nullopt.
 */
#include "quicklong/core/defmods.h"

#include <vector>

#include "foundation/text.h"
#include "quicklong/core/whole_file.h"

namespace lark {

std::optional<std::string> DefmodsValue(std::string_view content, std::string_view model) {
    const std::vector<std::string> lines = SplitLines(content);
    if (lines.empty()) {
        return std::nullopt;
    }
    const std::string header = "[" + std::string(model) + "]";
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != header) {
            continue;
        }
        // A header at index 3 needs a line at index 5.
        if (i + 2 >= lines.size()) {
            return std::string();
        }
        const std::string& value = lines[i + 2];
        // Eleven characters give an empty value, twelve give the last one.
        return value.size() > 11 ? value.substr(11) : std::string();
    }
    return std::string();
}

std::optional<std::string> ReadDefmods(const std::string& projectDir, std::string_view model) {
    const auto content = ReadWholeFile(projectDir + "defmods.txt");
    return content ? DefmodsValue(*content, model) : std::nullopt;
}

}  // namespace lark
