#include "foundation/text.h"

#include <array>

namespace lark {

namespace {

// Like the trimming of the source language: blanks only, tabs are kept.
constexpr bool IsBlank(char c) {
    return c == ' ';
}

// Lower-case mapping of Windows-1250: ASCII letters and the accented capitals.
std::array<char, 256> MakeFoldTable() {
    std::array<char, 256> table{};
    // Every byte starts as itself, so digits, signs and small letters stay unchanged by folding.
    for (int i = 0; i < 256; ++i) {
        table[i] = static_cast<char>(i);
    }
    for (int c = 'A'; c <= 'Z'; ++c) {
        table[c] = static_cast<char>(c + 32);
    }
    // These capitals lie 32 below their small letters, as 0xC8 does below 0xE8. 0xD7 is the
    // multiplication sign; shifted, it would turn into the division sign 0xF7.
    for (int c = 0xC0; c <= 0xDE; ++c) {
        if (c != 0xD7) {
            table[c] = static_cast<char>(c + 32);
        }
    }
    // Capitals whose distance to the small letter is not 32: 16 for 0x8A, 20 for 0xA5, 2 for 0xBC.
    const std::array<std::pair<int, int>, 10> pairs{{{0x8A, 0x9A},
                                                     {0x8C, 0x9C},
                                                     {0x8D, 0x9D},
                                                     {0x8E, 0x9E},
                                                     {0x8F, 0x9F},
                                                     {0xA3, 0xB3},
                                                     {0xA5, 0xB9},
                                                     {0xAA, 0xBA},
                                                     {0xAF, 0xBF},
                                                     {0xBC, 0xBE}}};
    for (auto [upper, lower] : pairs) {
        table[upper] = static_cast<char>(lower);
    }
    return table;
}

const std::array<char, 256> kFold = MakeFoldTable();

}  // namespace

std::string Trim(std::string_view text) {
    return std::string(TrimmedView(text));
}

std::string TrimRight(std::string_view text) {
    size_t end = text.size();
    while (end > 0 && IsBlank(text[end - 1])) {
        --end;
    }
    return std::string(text.substr(0, end));
}

char FoldByte(char c) {
    // Where char is signed, 0xC8 is -56; the cast makes it a valid index into the table.
    return kFold[static_cast<unsigned char>(c)];
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        c = FoldByte(c);
    }
    return result;
}

std::string ToUpper(std::string_view text) {
    // Built on the first call and kept for later ones.
    static const std::array<char, 256> upper = [] {
        std::array<char, 256> table{};
        for (int i = 0; i < 256; ++i) {
            table[static_cast<size_t>(i)] = static_cast<char>(i);
        }
        for (int i = 255; i >= 0; --i) {  // the lowest capital wins where two fold alike
            const auto folded = static_cast<unsigned char>(kFold[static_cast<size_t>(i)]);
            // For i = 0xC8 the folded byte is 0xE8, so entry 0xE8 becomes 0xC8. A byte that folds
            // to itself writes nothing, so one without a capital, such as 0xDF, stays as it is.
            if (folded != i) {
                table[folded] = static_cast<char>(i);
            }
        }
        return table;
    }();
    std::string result(text);
    for (char& c : result) {
        c = upper[static_cast<unsigned char>(c)];
    }
    return result;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return CompareNoCase(a, b) == 0;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    // The size test must come first: with a longer suffix the unsigned subtraction would wrap and
    // substr would throw.
    return text.size() >= suffix.size() &&
           EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

int CompareNoCase(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Compared as unsigned, so accented letters sort after ASCII. The order is that of the
        // byte values, not of an alphabet.
        const auto x = static_cast<unsigned char>(FoldByte(a[i]));
        const auto y = static_cast<unsigned char>(FoldByte(b[i]));
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    // Here the common part is equal and the length decides: "ab" comes before "ABC".
    if (a.size() == b.size()) {
        return 0;
    }
    return a.size() < b.size() ? -1 : 1;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty text is found at every position without moving pos forward, so the loop below would
    // not end.
    if (from.empty()) {
        return std::string(text);
    }
    std::string result;
    size_t pos = 0;
    while (true) {
        const size_t hit = text.find(from, pos);
        if (hit == std::string_view::npos) {
            result.append(text.substr(pos));
            return result;
        }
        result.append(text.substr(pos, hit - pos));
        result.append(to);
        // The search goes on behind the hit in the source text, so inserted text is not searched
        // again: "aaa" with "aa" replaced by "a" gives "aa".
        pos = hit + from.size();
    }
}

std::vector<std::string> SplitLines(std::string_view content) {
    std::vector<std::string> lines;
    for (size_t pos = 0; pos < content.size();) {
        size_t lf = content.find('\n', pos);
        if (lf == std::string_view::npos) {
            lf = content.size();
        }
        const size_t cr = content.substr(0, lf).find('\r', pos);
        const size_t end = cr != std::string_view::npos ? cr : lf;
        lines.emplace_back(content.substr(pos, end - pos));
        pos = end + 1;
        if (cr != std::string_view::npos && pos < content.size() && content[pos] == '\n') {
            ++pos;
        }
    }
    return lines;
}

bool IsTooLongToQuote(std::string_view line) {
    return line.size() > kQuotedLineMost;
}

std::string EscapeControlBytes(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t') || byte == 0x7F) {
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xF];
        } else {
            shown += c;
        }
    }
    return shown;
}

std::string QuoteLine(std::string_view line, std::string_view lengthNote) {
    // A line of 300 bytes is quoted whole; one of 301 is cut to its first 200, followed by the
    // note.
    if (!IsTooLongToQuote(line)) {
        return std::string(line);
    }
    return std::string(line.substr(0, kQuotedLineKept)) + "... " + std::string(lengthNote);
}

std::string EscapeMessageControlBytes(std::string_view message) {
    std::string shown;
    shown.reserve(message.size());
    for (size_t start = 0;;) {
        const size_t end = message.find('\n', start);
        shown += EscapeControlBytes(message.substr(start, end - start));
        if (end == std::string_view::npos) {
            return shown;
        }
        shown += '\n';
        start = end + 1;
    }
}

}  // namespace lark
