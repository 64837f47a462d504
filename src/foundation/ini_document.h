#pragma once
// An INI file held as its lines, each with its own line ending, so that a change to one
// line can be written back while every other line stays byte for byte as it was.
// Section and key names are trimmed and compared without regard to case.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lark {

struct IniLine {
    std::string text;    // the line without its ending
    std::string ending;  // "\r\n", "\n", or "" for a last line without one
};

class IniDocument {
  public:
    IniDocument() = default;
    explicit IniDocument(std::string_view content);

    // Reads the file; nullopt when it cannot be opened.
    static std::optional<IniDocument> load(const std::string& path);

    std::string content() const;
    std::vector<IniLine>& lines() { return lines_; }
    const std::vector<IniLine>& lines() const { return lines_; }

    // The value of the first `key` of a section named `section`, trimmed and with one pair
    // of surrounding quotes removed; nullopt when there is none.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    // The names of every section header, in file order, duplicates included.
    std::vector<std::string> sectionNames() const;

    // Sets the value of `key`: in place when the key exists, otherwise appended to the
    // section, which is itself appended to the end when missing. Added lines end in CR LF.
    void setValue(std::string_view section, std::string_view key, std::string_view value);

  private:
    // Line index of the first `key` in a section named `section`.
    std::optional<size_t> findEntry(std::string_view section, std::string_view key) const;
    std::optional<size_t> findSection(std::string_view section) const;
    size_t sectionInsertPoint(size_t header) const;
    void insertLine(size_t at, std::string text);

    std::vector<IniLine> lines_;
};

// The section name of a header line "[name]"; nullopt for any other line.
std::optional<std::string> IniSectionName(std::string_view line);

struct IniEntry {
    std::string key;       // trimmed
    std::string rawValue;  // everything after the first "=", untouched
    size_t valueStart;     // position of rawValue in the line
};

// The key and value of a line "key=value"; nullopt for headers, comments, blank lines and
// lines without "=".
std::optional<IniEntry> ParseIniEntry(std::string_view line);

// Blanks and tabs removed from both ends, then one pair of matching surrounding quotes.
std::string IniCleanValue(std::string_view raw);

}  // namespace lark
