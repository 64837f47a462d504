/*
 * Breaks a display pattern into sections of pieces and classifies them, so that the formatting
 * code can choose between number, date, text and literal output. SplitPattern settles quotes and
 * backslashes first; the classification then works on its pieces.
 */
#include "functions/format_pattern.h"

#include "foundation/text.h"

namespace lark {

namespace {

bool IsDateLetter(const PatternPiece& piece) {
    if (piece.literal) {
        return false;
    }
    // A single unquoted letter of this list is enough: "qty" counts as a date section because of
    // its q, unless it is quoted.
    switch (FoldByte(piece.text[0])) {
        case 'd':
        case 'm':
        case 'y':
        case 'h':
        case 'n':
        case 's':
        case 'w':
        case 'q':
            return true;
        default:
            return false;
    }
}

bool IsTextPlaceholder(const PatternPiece& piece) {
    return piece.is('@') || piece.is('&');
}

}  // namespace

std::optional<std::vector<PatternSection>> SplitPattern(std::string_view pattern) {
    // Starting with one section means that even an empty pattern yields one, so callers may use
    // front() on a successful result.
    std::vector<PatternSection> sections(1);
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '"') {
            const size_t close = pattern.find('"', i + 1);
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            // The quoted run becomes one piece without its quotes; a semicolon or backslash inside
            // it has no special meaning.
            sections.back().push_back({true, std::string(pattern.substr(i + 1, close - i - 1))});
            i = close;
        } else if (c == '\\') {
            if (i + 1 == pattern.size()) {
                return std::nullopt;
            }
            sections.back().push_back({true, std::string(1, pattern[++i])});
        } else if (c == ';') {
            // "0;" therefore gives two sections, the second one empty.
            sections.emplace_back();
        } else {
            sections.back().push_back({false, std::string(1, c)});
        }
    }
    return sections;
}

SectionKind KindOf(const PatternSection& section) {
    bool date = false;
    bool text = false;
    for (const PatternPiece& piece : section) {
        if (piece.is('0') || piece.is('#')) {
            // A digit placeholder decides at once, so "yyyy 0" is a number section. Without one, a
            // text placeholder outranks date letters.
            return SectionKind::Number;
        }
        date = date || IsDateLetter(piece);
        text = text || IsTextPlaceholder(piece);
    }
    if (text) {
        return SectionKind::Text;
    }
    return date ? SectionKind::DateTime : SectionKind::Literal;
}

bool HasTextPlaceholder(const std::vector<PatternSection>& sections) {
    for (const PatternSection& section : sections) {
        for (const PatternPiece& piece : section) {
            if (IsTextPlaceholder(piece)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace lark
