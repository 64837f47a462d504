/*
 * Lays a text out under one parsed pattern section. FormatTextSection walks the section once to
 * collect its placeholders and the direction, then has the text cased and dealt out with one
 * string per placeholder. A second walk builds the result, taking those strings in the same order
 * and copying the literal pieces between them.
 */
#include "functions/format_text.h"

#include <array>
#include <vector>

#include "foundation/text.h"

namespace lark {

namespace {

bool IsPlaceholder(const PatternPiece& piece) {
    return piece.is('@') || piece.is('&');
}

bool IsSwitch(const PatternPiece& piece) {
    return piece.is('!') || piece.is('<') || piece.is('>');
}

// The capital of each lower-case letter of the code page: the inverse of foldByte.
char UpperByte(char c) {
    // Built on the first call and kept. A byte that no capital folds to maps to itself.
    static const std::array<char, 256> upper = [] {
        std::array<char, 256> table{};
        for (int i = 0; i < 256; ++i) {
            table[i] = static_cast<char>(i);
        }
        // Runs after the identity fill, because it overwrites entries of that fill: where FoldByte
        // turns "A" into "a", the entry for "a" becomes "A".
        for (int i = 0; i < 256; ++i) {
            const auto lower = static_cast<unsigned char>(FoldByte(static_cast<char>(i)));
            if (lower != i) {
                table[lower] = static_cast<char>(i);
            }
        }
        return table;
    }();
    return upper[static_cast<unsigned char>(c)];
}

std::string WithCase(std::string_view text, const PatternSection& section) {
    char mode = 0;
    // No early exit, so the last "<" or ">" of the section decides for the whole text, wherever it
    // stands.
    for (const PatternPiece& piece : section) {
        if (piece.is('<') || piece.is('>')) {
            mode = piece.text[0];
        }
    }
    std::string result(text);
    for (char& c : result) {
        c = mode == '<' ? FoldByte(c) : mode == '>' ? UpperByte(c) : c;
    }
    return result;
}

// What each placeholder shows, in the order of the placeholders.
std::vector<std::string> PlaceholderTexts(const std::string& text,
                                          const std::vector<const PatternPiece*>& places,
                                          bool leftToRight) {
    const size_t n = places.size();
    const size_t length = text.size();
    std::vector<std::string> shown(n);
    // With "abcde" and three placeholders, filling from the right gives "c", "d", "e" and the rest
    // "ab" goes before the first: "abc", "d", "e". From the left it is "a", "b", "cde". A short
    // "ab" under "@@@" from the right gives " ", "a", "b".
    for (size_t k = 0; k < n; ++k) {
        // The character index this placeholder takes, when the text reaches it.
        const size_t step = leftToRight ? k : n - 1 - k;
        if (step < length) {
            shown[k] = text[leftToRight ? step : length - 1 - step];
        } else if (places[k]->is('@')) {
            shown[k] = " ";
        }
    }
    // Without placeholders there is no front or back to extend, so the text is dropped and the
    // literals alone remain.
    if (length > n && n > 0) {
        if (leftToRight) {
            shown.back() += text.substr(n);
        } else {
            shown.front().insert(0, text.substr(0, length - n));
        }
    }
    return shown;
}

}  // namespace

std::string FormatTextSection(std::string_view text, const PatternSection& section) {
    std::vector<const PatternPiece*> places;
    bool leftToRight = false;
    for (const PatternPiece& piece : section) {
        if (IsPlaceholder(piece)) {
            places.push_back(&piece);
        }
        leftToRight = leftToRight || piece.is('!');
    }
    const std::vector<std::string> shown =
        PlaceholderTexts(WithCase(text, section), places, leftToRight);
    std::string result;
    size_t next = 0;
    for (const PatternPiece& piece : section) {
        if (IsPlaceholder(piece)) {
            // Both walks select pieces with IsPlaceholder, which keeps next in step with shown and
            // inside its bounds.
            result += shown[next++];
        } else if (!IsSwitch(piece)) {
            result += piece.text;
        }
    }
    return result;
}

}  // namespace lark
