#pragma once
// String labels as the engine keeps them, label patterns, and the label proposals of the
// automation objects.
//
// A label has four characters. The engine ignores the case of labels: every label is
// stored with its ASCII letters in upper case, and every label or pattern that comes in is
// upper-cased the same way before it is compared. So "gc01" and "GC01" name one string,
// and a listing shows it as GC01.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/label_pattern.h"

namespace lark {

constexpr size_t kMxLabelSize = 4;

// ASCII letters in upper case, everything else as it is.
std::string UpperLabelText(std::string_view text);

// The label as the engine stores it, trimmed of blanks; nullopt when it does not have
// four characters.
std::optional<std::string> NormalLabel(std::string_view text);

// A selection pattern as a GENIO selection line gives it: upper-cased, blanks read as
// "?", and a pattern without "*" that stands for fewer characters than a label has (a
// "[...]" list stands for one) padded with "?", so that "M" selects every label beginning
// with M and "[AB]1" every label beginning with A1 or B1.
std::string SelectionPattern(std::string_view text);
bool HasWildcards(std::string_view pattern);

// The digits of the label counter: a label's characters after its prefix count in base
// 36, 0 to 9 then A to Z.
constexpr std::string_view kMxLabelDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The first label with the prefix (0 to 3 characters) in counting order that is not in
// `used`; nullopt when the prefix is too long or every such label is in use.
std::optional<std::string> FirstFreeLabel(std::string_view prefix,
                                          const std::vector<std::string>& used);

// The label after the highest label with the prefix (1 to 3 characters) in `used`: the
// prefix padded with "0" when none is in use, the first free one when the highest is the
// last of the count; nullopt when the prefix is not 1 to 3 characters or all are in use.
std::optional<std::string> NextLabelAfterHighest(std::string_view prefix,
                                                 const std::vector<std::string>& used);

}  // namespace lark
