#pragma once
// Byte-string helpers. Texts inside the core are bytes of the ANSI code page, one byte per
// character, so every helper here works on bytes. Case folding knows the letters of
// Windows-1250 as well as ASCII.

#include <string>
#include <string_view>
#include <vector>

namespace lark {

// The text without the blanks at either end (tabs are kept, as the source language trims);
// the view (inline: the split of every source line trims each field) and the copy.
inline std::string_view TrimmedView(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}
std::string Trim(std::string_view text);
std::string TrimRight(std::string_view text);

char FoldByte(char c);  // lower case of one code-page byte
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);  // the letters FoldByte folds, back up
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EndsWithNoCase(std::string_view text, std::string_view suffix);
int CompareNoCase(std::string_view a, std::string_view b);  // <0, 0, >0

// Every occurrence of `from` replaced by `to`; an empty `from` changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Splits file content into lines; CR LF, LF and CR alone each end a line, as text editors
// take them; a last line without an ending counts as a line.
std::vector<std::string> SplitLines(std::string_view content);

// A line to quote in a message: whole when it has at most kQuotedLineMost characters;
// otherwise its first kQuotedLineKept characters, "..." and `lengthNote`, which says how
// long the line is. A message never grows with the line it quotes.
constexpr size_t kQuotedLineMost = 300;
constexpr size_t kQuotedLineKept = 200;
// The text with each control byte but the tab written as \xNN (NUL as \x00), for a
// message that shows a name as it was given without the byte acting on the terminal.
std::string EscapeControlBytes(std::string_view text);

bool IsTooLongToQuote(std::string_view line);
std::string QuoteLine(std::string_view line, std::string_view lengthNote);

// A message as a terminal or a window may show it: each of its lines (parted by line
// feeds) through EscapeControlBytes, so a quoted line cannot move the cursor or clear the
// screen (ESC shows as \x1b). A text without control bytes is returned as it is.
std::string EscapeMessageControlBytes(std::string_view message);

}  // namespace lark
