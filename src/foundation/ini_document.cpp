/*
 * Splits INI text into lines that keep their own endings, and finds or changes values by scanning
 * those lines anew on each call. No index is kept beside the lines, so edits made through the
 * mutable line accessor need no resynchronising. Lookups recognise headers first and then parse
 * entries inside a matching section; a change replaces only the text after the "=" or inserts new
 * lines, and joining texts and endings gives the file back.
 */
#include "foundation/ini_document.h"

#include <fstream>
#include <sstream>

#include "foundation/text.h"

namespace lark {

namespace {

constexpr std::string_view kAddedLineEnding = "\r\n";

constexpr bool IsBlankOrTab(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanksAndTabs(std::string_view text) {
    while (!text.empty() && IsBlankOrTab(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlankOrTab(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsComment(std::string_view line) {
    const std::string_view trimmed = TrimBlanksAndTabs(line);
    return !trimmed.empty() && trimmed.front() == ';';
}

bool IsBlankLine(std::string_view line) {
    return TrimBlanksAndTabs(line).empty();
}

}  // namespace

// Whatever follows the first "]" is ignored, so "[Main] ; note" names "Main". "[]" is still a
// header, with an empty name, and therefore ends the section before it.
std::optional<std::string> IniSectionName(std::string_view line) {
    const std::string_view trimmed = TrimBlanksAndTabs(line);
    if (trimmed.empty() || trimmed.front() != '[') {
        return std::nullopt;
    }
    const size_t close = trimmed.find(']');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(TrimBlanksAndTabs(trimmed.substr(1, close - 1)));
}

// Headers are ruled out before the "=" is looked for, so "[a=b]" is no entry. For "Key = 5" the
// key is "Key", the raw value " 5" and valueStart 5.
std::optional<IniEntry> ParseIniEntry(std::string_view line) {
    if (IsComment(line) || IniSectionName(line)) {
        return std::nullopt;
    }
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    return IniEntry{std::string(TrimBlanksAndTabs(line.substr(0, equals))),
                    std::string(line.substr(equals + 1)), equals + 1};
}

std::string IniCleanValue(std::string_view raw) {
    std::string_view value = TrimBlanksAndTabs(raw);
    // The size test keeps a lone quote from counting as both ends of a pair. Blanks inside the
    // quotes survive, since trimming comes before the quotes are removed.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

IniDocument::IniDocument(std::string_view content) {
    size_t pos = 0;
    while (pos < content.size()) {
        const size_t newline = content.find('\n', pos);
        if (newline == std::string_view::npos) {
            lines_.push_back({std::string(content.substr(pos)), ""});
            break;
        }
        // The test against pos avoids looking before the start of the content when it begins with
        // a line feed. "a\r\nb" becomes "a" with "\r\n" and "b" with an empty ending.
        const bool crlf = newline > pos && content[newline - 1] == '\r';
        const size_t textEnd = crlf ? newline - 1 : newline;
        lines_.push_back({std::string(content.substr(pos, textEnd - pos)), crlf ? "\r\n" : "\n"});
        pos = newline + 1;
    }
}

std::optional<IniDocument> IniDocument::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    return IniDocument(content.str());
}

std::string IniDocument::content() const {
    std::string result;
    for (const IniLine& line : lines_) {
        result += line.text;
        result += line.ending;
    }
    return result;
}

// A section may appear several times: the scan goes on through later sections of the same name
// until the key turns up. Entries before the first header belong to no section and are not found.
std::optional<size_t> IniDocument::findEntry(std::string_view section, std::string_view key) const {
    const std::string wantedSection(TrimBlanksAndTabs(section));
    const std::string wantedKey(TrimBlanksAndTabs(key));
    bool inSection = false;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (const auto name = IniSectionName(lines_[i].text)) {
            inSection = EqualsNoCase(*name, wantedSection);
        } else if (inSection) {
            const auto entry = ParseIniEntry(lines_[i].text);
            if (entry && EqualsNoCase(entry->key, wantedKey)) {
                return i;
            }
        }
    }
    return std::nullopt;
}

std::optional<size_t> IniDocument::findSection(std::string_view section) const {
    const std::string wanted(TrimBlanksAndTabs(section));
    for (size_t i = 0; i < lines_.size(); ++i) {
        const auto name = IniSectionName(lines_[i].text);
        if (name && EqualsNoCase(*name, wanted)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::string> IniDocument::value(std::string_view section,
                                              std::string_view key) const {
    const auto line = findEntry(section, key);
    if (!line) {
        return std::nullopt;
    }
    // The dereference holds because findEntry returns only indexes of lines that ParseIniEntry
    // accepts.
    return IniCleanValue(ParseIniEntry(lines_[*line].text)->rawValue);
}

std::vector<std::string> IniDocument::sectionNames() const {
    std::vector<std::string> names;
    for (const IniLine& line : lines_) {
        if (auto name = IniSectionName(line.text)) {
            names.push_back(std::move(*name));
        }
    }
    return names;
}

// Just after the last line of the section that is not blank, so that the blank lines which
// separate it from the next section stay where they are.
size_t IniDocument::sectionInsertPoint(size_t header) const {
    // Stays right below the header when the section has only blank lines. With a header at 0, an
    // entry at 1, a blank line at 2 and the next header at 3, the result is 2.
    size_t point = header + 1;
    for (size_t i = header + 1; i < lines_.size() && !IniSectionName(lines_[i].text); ++i) {
        if (!IsBlankLine(lines_[i].text)) {
            point = i + 1;
        }
    }
    return point;
}

void IniDocument::insertLine(size_t at, std::string text) {
    // A last line without an ending would otherwise run together with the inserted one in
    // content().
    if (at > 0 && lines_[at - 1].ending.empty()) {
        lines_[at - 1].ending = kAddedLineEnding;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                  IniLine{std::move(text), std::string(kAddedLineEnding)});
}

void IniDocument::setValue(std::string_view section, std::string_view key, std::string_view value) {
    if (const auto line = findEntry(section, key)) {
        std::string& text = lines_[*line].text;
        // Everything after the "=" is replaced, including blanks, quotes and any trailing text;
        // the key and its spacing before the "=" stay as written.
        text.replace(ParseIniEntry(text)->valueStart, std::string::npos, value);
        return;
    }
    const std::string entry = std::string(TrimBlanksAndTabs(key)) + "=" + std::string(value);
    if (const auto header = findSection(section)) {
        insertLine(sectionInsertPoint(*header), entry);
        return;
    }
    // The header must go in before the entry, as both are appended at the end and the entry
    // belongs to the header above it.
    insertLine(lines_.size(), "[" + std::string(TrimBlanksAndTabs(section)) + "]");
    insertLine(lines_.size(), entry);
}

}  // namespace lark
