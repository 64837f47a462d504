/*
 * Holds a long-section document as text values in an array that runs parallel to kLkdFields, and
 * converts it from and to the lines of a file. Access by key goes through FieldIndex, whose result
 * indexes both arrays. On loading, applyLine splits a line and hands it to ParseLkdRow or to set,
 * which normalises the value by the kind of its field; lines() writes the table order back with
 * the rows in between. Numbers are read by LeadingNumber, independent of the locale.
 */
#include "quicklong/core/lkd_document.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "foundation/text.h"

namespace lark {

// The order here is the file order and also fixes the value indexes, so an entry added before
// "Mgro" shifts kRowsAfter too. In both option groups the first button starts on and the others
// off.
const std::array<LkdField, kLkdFieldCount> kLkdFields{{
    {"Mref", LkdKind::Model, "", 0},       {"Geom", LkdKind::String, "", 0},
    {"XS", LkdKind::Text, "", 0},          {"XE", LkdKind::Text, "", 0},
    {"DPF", LkdKind::Text, "longdraw", 0}, {"SW", LkdKind::Text, "A4 - 29.7cm", 0},
    {"ML", LkdKind::Text, "1", 0},         {"MB", LkdKind::Text, "1", 0},
    {"MR", LkdKind::Text, "1", 0},         {"MT", LkdKind::Text, "1", 0},
    {"gr1", LkdKind::Option, "-1", 1},     {"Trph", LkdKind::String, "", 0},
    {"gr2", LkdKind::Option, "0", 1},      {"Mtri", LkdKind::Model, "", 0},
    {"Tria", LkdKind::String, "", 0},      {"gr3", LkdKind::Option, "0", 1},
    {"Mgro", LkdKind::Model, "", 0},       {"HS", LkdKind::Text, "  1000", 0},
    {"VS", LkdKind::Text, "    100", 0},   {"IN", LkdKind::Text, "    20", 0},
    {"datumAuto", LkdKind::Check, "1", 0}, {"datum", LkdKind::Text, "", 0},
    {"typ1", LkdKind::Option, "-1", 2},    {"typ2", LkdKind::Option, "0", 2},
    {"typ3", LkdKind::Option, "0", 2},
}};

namespace {

constexpr size_t kRowsAfter = 16;  // index of "Mgro"

int FieldIndex(std::string_view key) {
    for (size_t i = 0; i < kLkdFields.size(); ++i) {
        if (key == kLkdFields[i].key) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// value() returns a reference, so an unknown key needs an empty string that outlives the call.
const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

// Rounds to the nearest whole, halves away from zero: "2.5" gives 3. Infinity has no whole value
// and gives 0.
int64_t LeadingWhole(std::string_view text) {
    const double number = LeadingNumber(text);
    return std::isfinite(number) ? std::llround(number) : 0;
}

}  // namespace

double LeadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    size_t end = i;
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) {
        ++end;
    }
    bool digits = false;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) {
        ++end;
        digits = true;
    }
    if (end < text.size() && text[end] == '.') {
        ++end;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) {
            ++end;
            digits = true;
        }
    }
    if (!digits) {
        return 0;
    }
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        // The exponent is taken in when at least one digit follows: "3e" and "3e+" read as 3.
        size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            ++exponent;
        }
        if (exponent < text.size() && std::isdigit(static_cast<unsigned char>(text[exponent]))) {
            end = exponent;
            while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) {
                ++end;
            }
        }
    }
    // strtod reads the C locale's point only when LC_NUMERIC says so; parse by hand.
    const std::string number(text.substr(i, end - i));
    // Digits build up as a whole number while scale counts the decimals: "12.5e2" gives mantissa
    // 125 and scale 10, so 12.5, and times 100 that is 1250.
    double mantissa = 0;
    double scale = 1;
    bool fraction = false;
    size_t p = 0;
    const bool negative = !number.empty() && number[0] == '-';
    if (!number.empty() && (number[0] == '-' || number[0] == '+')) {
        p = 1;
    }
    for (; p < number.size() && number[p] != 'e' && number[p] != 'E'; ++p) {
        if (number[p] == '.') {
            fraction = true;
            continue;
        }
        mantissa = mantissa * 10 + (number[p] - '0');
        if (fraction) {
            scale *= 10;
        }
    }
    double result = mantissa / scale;
    if (p < number.size()) {
        result *= std::pow(10.0, std::atoi(number.c_str() + p + 1));
    }
    return negative ? -result : result;
}

LkdDocument LkdDocument::Defaults() {
    LkdDocument document;
    for (size_t i = 0; i < kLkdFields.size(); ++i) {
        document.values_[i] = kLkdFields[i].defaultValue;
    }
    return document;
}

const std::string& LkdDocument::value(std::string_view key) const {
    const int index = FieldIndex(key);
    return index < 0 ? EmptyText() : values_[static_cast<size_t>(index)];
}

bool LkdDocument::set(std::string_view key, std::string_view value) {
    const int index = FieldIndex(key);
    if (index < 0) {
        return false;
    }
    const LkdField& field = kLkdFields[static_cast<size_t>(index)];
    std::string& slot = values_[static_cast<size_t>(index)];
    switch (field.kind) {
        case LkdKind::Model:
        case LkdKind::String:
        case LkdKind::Text:
            slot = std::string(value);
            return true;
        case LkdKind::Option:
            // Switching off touches this option alone, so a later "0" line for another button
            // cannot clear one already on, and a group may end with none on.
            if (LeadingNumber(value) == 0) {
                slot = "0";
                return true;
            }
            // Clears the whole group, this option included, before it is set: turning gr2 on turns
            // gr1 and gr3 off but leaves typ1 to typ3 as they are.
            for (size_t i = 0; i < kLkdFields.size(); ++i) {
                if (kLkdFields[i].kind == LkdKind::Option && kLkdFields[i].group == field.group) {
                    values_[i] = "0";
                }
            }
            slot = "-1";
            return true;
        case LkdKind::Check: {
            // Rounded first, so "1.4" is kept as "1"; text without a number becomes "0", and a
            // refused 3 leaves the old value.
            const int64_t number = LeadingWhole(value);
            if (number < 0 || number > 2) {
                return false;
            }
            slot = std::to_string(number);
            return true;
        }
    }
    return false;
}

void LkdDocument::applyLine(std::string_view line) {
    // Split at the first "=", so a value may hold further ones; the key is not trimmed and must
    // match exactly.
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return;
    }
    const std::string_view key = line.substr(0, equals);
    const std::string_view value = line.substr(equals + 1);
    if (key == kLkdRowKey) {
        // Rows are appended while keyed values are replaced, so applying the same lines twice
        // doubles the rows.
        rows.push_back(ParseLkdRow(value));
    } else {
        set(key, value);
    }
}

std::vector<std::string> LkdDocument::lines() const {
    std::vector<std::string> result;
    for (size_t i = 0; i < kLkdFields.size(); ++i) {
        result.push_back(std::string(kLkdFields[i].key) + "=" + values_[i]);
        if (i == kRowsAfter) {
            for (const LkdRow& row : rows) {
                result.push_back(std::string(kLkdRowKey) + "=" + FormatLkdRow(row));
            }
        }
    }
    return result;
}

LkdRow ParseLkdRow(std::string_view value) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (fields.size() < 4) {
        const size_t comma = value.find(',', start);
        fields.push_back(Trim(value.substr(start, comma - start)));
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    // Missing fields become empty texts: "c100,2" gives line type "2" and both numbers 0. Text
    // after a fourth comma has been dropped by now.
    fields.resize(4);
    return LkdRow{fields[0], fields[1], LeadingWhole(fields[2]), LeadingWhole(fields[3])};
}

std::string FormatLkdRow(const LkdRow& row) {
    // Keeps the field order that ParseLkdRow reads, with the numbers as plain decimals.
    return row.text + "," + Trim(row.lineType) + "," + std::to_string(row.displayColour) + "," +
           std::to_string(row.colourNumber);
}

}  // namespace lark
