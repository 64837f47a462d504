#pragma once
// Display patterns split into sections and pieces. A section ends at a ";"; inside it,
// text in double quotes and the character after a backslash are literal pieces, every
// other character is a piece of its own that the section kind gives a meaning.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lark {

struct PatternPiece {
    bool literal = false;  // quoted or escaped: copied as it is
    std::string text;      // one character unless literal
    bool is(char c) const { return !literal && text.size() == 1 && text[0] == c; }
};

using PatternSection = std::vector<PatternPiece>;

// nullopt when a quote has no partner or the pattern ends in a backslash.
std::optional<std::vector<PatternSection>> SplitPattern(std::string_view pattern);

// What a section formats.
enum class SectionKind {
    Number,    // it holds a digit placeholder 0 or #
    DateTime,  // no digit placeholder, but a date or time letter
    Text,      // a text placeholder @ or &
    Literal,   // nothing but characters to copy
};

SectionKind KindOf(const PatternSection& section);

// True when some section of the pattern holds a text placeholder.
bool HasTextPlaceholder(const std::vector<PatternSection>& sections);

}  // namespace lark
