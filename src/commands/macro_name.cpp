#include "commands/macro_name.h"

#include <string>
#include <vector>

#include "foundation/text.h"

namespace lark {

namespace {

std::vector<std::string> SplitAtDots(std::string_view text) {
    std::vector<std::string> parts;
    size_t start = 0;
    // Empty parts are kept, so "A..B" gives three parts and AllNamed can refuse it.
    for (size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.', start)) {
        parts.emplace_back(Trim(text.substr(start, dot - start)));
        start = dot + 1;
    }
    parts.emplace_back(Trim(text.substr(start)));
    return parts;
}

bool AllNamed(const std::vector<std::string>& parts) {
    for (const std::string& part : parts) {
        if (part.empty()) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<MacroName> ParseMacroName(std::string_view name) {
    const size_t bang = name.find('!');
    if (bang != std::string_view::npos) {
        std::string book = Trim(name.substr(0, bang));
        if (book.size() >= 2 && book.front() == '\'' && book.back() == '\'') {
            book = book.substr(1, book.size() - 2);
        }
        const std::string written = book;
        const size_t dot = book.find_last_of('.');
        if (dot != std::string::npos) {
            book = book.substr(0, dot);
        }
        const std::vector<std::string> parts = SplitAtDots(name.substr(bang + 1));
        if (parts.size() != 2 || !AllNamed(parts) || Trim(book).empty()) {
            return std::nullopt;
        }
        return MacroName{Trim(book), parts[0], parts[1], written};
    }
    const std::vector<std::string> parts = SplitAtDots(name);
    if (!AllNamed(parts)) {
        return std::nullopt;
    }
    if (parts.size() == 3) {
        return MacroName{parts[0], parts[1], parts[2]};
    }
    if (parts.size() == 2) {
        return MacroName{"Standard", parts[0], parts[1]};
    }
    return std::nullopt;
}

}  // namespace lark
