#include "foundation/label_pattern.h"

namespace lark {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The length of the pattern element that starts at `at`: a closed "[...]" list is one
// element, every other character is one.
size_t ElementSize(std::string_view pattern, size_t at) {
    if (pattern[at] == '[') {
        const size_t close = pattern.find(']', at + 1);
        if (close != std::string_view::npos) {
            return close - at + 1;
        }
    }
    return 1;
}

// Matches one character against the list of a "[...]" group (without its brackets).
bool InCharacterList(char c, std::string_view list) {
    bool negate = false;
    if (!list.empty() && list.front() == '!') {
        negate = true;
        list.remove_prefix(1);
    }
    bool found = false;
    for (size_t i = 0; i < list.size() && !found; ++i) {
        // A range needs a character on both sides of the "-", so a "-" at either end of the list
        // stands for itself. In "0-9" the three characters are used up in one step.
        if (i + 2 < list.size() && list[i + 1] == '-') {
            found = c >= list[i] && c <= list[i + 2];
            i += 2;
        } else {
            found = c == list[i];
        }
    }
    // An empty list matches no character, and "!" alone matches every one.
    return found != negate;
}

bool MatchFrom(std::string_view label, std::string_view pattern) {
    while (!pattern.empty()) {
        const char p = pattern.front();
        if (p == '*') {
            pattern.remove_prefix(1);
            // Tries each remaining tail of the label, the empty one included, so "*" can also
            // stand for nothing: "A*" matches "A".
            for (size_t skip = 0; skip <= label.size(); ++skip) {
                if (MatchFrom(label.substr(skip), pattern)) {
                    return true;
                }
            }
            return false;
        }
        if (label.empty()) {
            return false;
        }
        const char c = label.front();
        const size_t used = ElementSize(pattern, 0);
        bool ok = false;
        if (p == '?') {
            ok = true;
        } else if (p == '#') {
            ok = IsDigit(c);
        } else if (used > 1) {
            // Only a closed list is longer than one character; a "[" that is never closed is
            // compared as itself.
            ok = InCharacterList(c, pattern.substr(1, used - 2));
        } else {
            ok = c == p;
        }
        if (!ok) {
            return false;
        }
        label.remove_prefix(1);
        pattern.remove_prefix(used);
    }
    return label.empty();
}

}  // namespace

bool MatchesLabelPattern(std::string_view label, std::string_view pattern) {
    return MatchFrom(label, pattern);
}

// Counts positions, not bytes: "A[0-9]?" gives 3. A "*" counts as one, although it can match any
// number of characters.
size_t PatternLabelLength(std::string_view pattern) {
    size_t length = 0;
    for (size_t at = 0; at < pattern.size(); at += ElementSize(pattern, at)) {
        ++length;
    }
    return length;
}

std::string FourCharacterPattern(std::string_view text) {
    std::string pattern;
    if (text.find('*') != std::string_view::npos) {
        // A "*" already matches any rest, so padding would only demand more characters
        // ("*01" padded to "*01?" would match no label ending in 01).
        for (char c : text) {
            pattern += c == ' ' ? '?' : UpperAscii(c);
        }
        return pattern;
    }
    size_t elements = 0;
    for (size_t at = 0; at < text.size() && elements < kLabelSize; ++elements) {
        const size_t size = ElementSize(text, at);
        for (char c : text.substr(at, size)) {
            pattern += c == ' ' ? '?' : UpperAscii(c);
        }
        at += size;
    }
    pattern.append(kLabelSize - elements, '?');
    return pattern;
}

}  // namespace lark
