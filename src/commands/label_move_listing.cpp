/*
 * Rewrites a listing of strings so that it can be fed to a target model under permuted labels.
 * RewriteLabelMoveListing walks the lines once, drops the notes and GENIO lines, and passes the
 * rest through PermuteHeaderLine, which changes string headers and returns other lines untouched.
 * The new labels are collected beside the lines, so that RepeatedLabel can look for clashes before
 * anything is written. No state is kept between calls.
 */
#include "commands/label_move_listing.h"

#include <set>

#include "compiler/number_text.h"
#include "foundation/text.h"

namespace lark {

namespace {

constexpr size_t kFieldWidth = 12;

bool FieldIsNumber(std::string_view line, size_t field) {
    // Fields count from 0, so field 1 starts at character 12. The length check comes first because
    // substr throws when the start lies beyond the end.
    const size_t start = field * kFieldWidth;
    if (start >= line.size()) {
        return false;
    }
    return WholeTextToNumber(Trim(line.substr(start, kFieldWidth))).has_value();
}

bool IsHeader(std::string_view line) {
    return line.substr(0, 4) == "080,";
}

bool IsPartnerOf(std::string_view label, std::string_view partner) {
    const char first = label.empty() ? ' ' : label[0];
    const bool linked = first == 'G' || first == 'g' || first == 'M' || first == 'm';
    // "GA01" and "MA01" are partners; the shared three characters are compared with case.
    return linked && partner.size() == 4 && label.size() == 4 &&
           label.substr(1) == partner.substr(1);
}

std::string UpperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

}  // namespace

bool IsListingNoteLine(std::string_view line) {
    return line.substr(0, 3) == "   " && !FieldIsNumber(line, 0) && !FieldIsNumber(line, 1);
}

std::string PermuteHeaderLine(std::string_view line, const LabelOrder& order) {
    if (!IsHeader(line) || line.size() < 8) {
        return std::string(line);
    }
    std::string result(line);
    const std::string_view label = line.substr(4, 4);
    result.replace(4, 4, PermuteLabel(label, order));
    if (line.size() >= 13 && line[8] == ',') {
        const std::string_view partner = line.substr(9, 4);
        // With the order {1, 2, 3, 0}, "080,GA01,MA01" becomes "080,A01G,A01M". The test uses the
        // old label, since the permuted one may no longer begin with G or M.
        if (IsPartnerOf(label, partner)) {
            result.replace(9, 4, PermuteLabel(partner, order));
        }
    }
    return result;
}

LabelMoveLines RewriteLabelMoveListing(const std::vector<std::string>& listing,
                                       const LabelOrder& order) {
    LabelMoveLines moved;
    for (size_t i = 1; i < listing.size(); ++i) {
        const std::string& line = listing[i];
        if (IsListingNoteLine(line) || UpperAscii(line.substr(0, 5)) == "GENIO") {
            continue;
        }
        std::string rewritten = PermuteHeaderLine(line, order);
        if (IsHeader(rewritten) && rewritten.size() >= 8) {
            // Upper case makes "ab01" and "AB01" count as the same label; the line itself keeps
            // its case.
            moved.newLabels.push_back(UpperAscii(rewritten.substr(4, 4)));
        }
        moved.lines.push_back(std::move(rewritten));
    }
    return moved;
}

std::string RepeatedLabel(const std::vector<std::string>& labels) {
    std::set<std::string> seen;
    for (const std::string& label : labels) {
        if (!seen.insert(label).second) {
            return label;
        }
    }
    return "";
}

}  // namespace lark
