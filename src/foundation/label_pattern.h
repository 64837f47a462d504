#pragma once
// Patterns of four-character string labels, as MX selects strings by them.
//
// Wildcards: "?" any one character, "*" any run of characters, "#" any digit, and
// "[...]" any one of the listed characters, with ranges such as "A-F" and "!" first for
// "none of these". An unclosed "[" stands for itself. Matching is case-sensitive.

#include <cstddef>
#include <string>
#include <string_view>

namespace lark {

constexpr size_t kLabelSize = 4;

bool MatchesLabelPattern(std::string_view label, std::string_view pattern);

// How many label characters the pattern stands for: each character and each "*" is one,
// and so is a closed "[...]" list.
size_t PatternLabelLength(std::string_view pattern);

// The pattern cut or padded to four label characters (a "[...]" list counting as one),
// every blank read as "?", ASCII letters in upper case: "m" gives "M???" and "[ab]1"
// gives "[AB]1??", so that a bracket list never pushes the rest of the pattern out. A
// pattern holding "*" is neither padded nor cut ("*01" stays "*01": any label ending in 01).
std::string FourCharacterPattern(std::string_view text);

}  // namespace lark
