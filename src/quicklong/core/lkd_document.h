#pragma once
// One long-section document: the 25 keyed values of the long-section window and the rows
// of its grid of further strings, as the .lkd settings file holds them.
//
// Every value is kept as text, as the file holds it. Option buttons hold "-1" (on) or "0"
// (off) and come in groups of which at most one is on; the check box holds "0", "1" or
// "2". The grid rows come after the key `Mgro` in the file, in the order the user gave
// them: the grid is the drawing order.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lark {

enum class LkdKind { Model, String, Text, Option, Check };

struct LkdField {
    const char* key;
    LkdKind kind;
    const char* defaultValue;
    int group;  // option buttons: 1 ground-line source, 2 drawing form; 0 otherwise
};

constexpr size_t kLkdFieldCount = 25;

// The keyed fields in the order the file is written; the grid rows stand after "Mgro".
extern const std::array<LkdField, kLkdFieldCount> kLkdFields;

// The key of the grid rows.
constexpr const char* kLkdRowKey = "labl";

// One row of the grid of further strings.
struct LkdRow {
    std::string text;           // the string name
    std::string lineType;       // 1 to 4 for the pictures; any other text is kept as it is
    int64_t displayColour = 0;  // 24-bit RGB, red in the low byte
    int64_t colourNumber = 0;   // the MX colour number of the string

    bool operator==(const LkdRow&) const = default;
};

class LkdDocument {
  public:
    // The built-in defaults of a new document: every key at its default, no grid row.
    static LkdDocument Defaults();

    // The value of a key; "" for a key that is not one of the 25.
    const std::string& value(std::string_view key) const;
    // Sets a key as loading a file does: text, model and string values as they stand;
    // option buttons on for any leading number but 0 (which turns the others of the
    // group off), off for 0; the check box takes the leading number when it is 0, 1 or
    // 2. False when the key is not one of the 25 or the value was refused.
    bool set(std::string_view key, std::string_view value);
    bool optionOn(std::string_view key) const { return value(key) == "-1"; }

    // Applies one line "key=value" of a file (a labl line adds a row). Lines without "="
    // and unknown keys are skipped.
    void applyLine(std::string_view line);
    // The lines of the file, in the order they are written.
    std::vector<std::string> lines() const;

    std::vector<LkdRow> rows;

    bool operator==(const LkdDocument&) const = default;

  private:
    std::array<std::string, kLkdFieldCount> values_;
};

// A grid row from the value of a labl line: four fields split at commas and trimmed
// (nothing in them is evaluated); missing numbers are 0.
LkdRow ParseLkdRow(std::string_view value);
// The value of a labl line for the row.
std::string FormatLkdRow(const LkdRow& row);

// The number at the start of the text, as a settings value is read: blanks skipped, an
// optional sign, digits with an optional decimal point and exponent; 0 when there is none.
double LeadingNumber(std::string_view text);

}  // namespace lark
