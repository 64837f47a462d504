/*
 * Normalises labels and selection patterns, and proposes new labels by counting in base 36 behind
 * a prefix. Both proposal functions upper-case the prefix and turn the remaining characters into a
 * counter of fixed width, through CounterText and CounterValue. They compare against the used
 * labels as given, so those must already be in the stored upper-case form.
 */
#include "hosts/embedded_mx/mx_labels.h"

#include <set>

#include "foundation/label_pattern.h"
#include "foundation/text.h"

namespace lark {

namespace {

// The value of the characters after the prefix in base 36; -1 when one is no digit.
long CounterValue(std::string_view rest) {
    // An empty rest gives 0. "0A" gives 10 and "10" gives 36.
    long value = 0;
    for (char c : rest) {
        const size_t digit = kMxLabelDigits.find(c);
        if (digit == std::string_view::npos) {
            return -1;
        }
        value = value * 36 + static_cast<long>(digit);
    }
    return value;
}

// Fills the text from the last digit backwards, so 36 at width 3 becomes "010". The value must be
// below CounterSize(width), or its leading digits are lost.
std::string CounterText(long value, size_t width) {
    std::string text(width, '0');
    for (size_t i = width; i > 0; --i) {
        text[i - 1] = kMxLabelDigits[value % 36];
        value /= 36;
    }
    return text;
}

long CounterSize(size_t width) {
    long size = 1;
    for (size_t i = 0; i < width; ++i) {
        size *= 36;
    }
    return size;
}

}  // namespace

std::string UpperLabelText(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

// Only blanks at the ends go: " gc01 " becomes "GC01", while a blank inside counts as one of the
// four characters.
std::optional<std::string> NormalLabel(std::string_view text) {
    std::string label = UpperLabelText(Trim(text));
    if (label.size() != kMxLabelSize) {
        return std::nullopt;
    }
    return label;
}

// A blank is not counted, though SelectionPattern turns an inner one into "?", so the answer can
// differ before and after that conversion.
bool HasWildcards(std::string_view pattern) {
    return pattern.find_first_of("?*#[") != std::string_view::npos;
}

std::string SelectionPattern(std::string_view text) {
    std::string pattern = UpperLabelText(Trim(text));
    for (char& c : pattern) {
        if (c == ' ') {
            c = '?';
        }
    }
    if (pattern.find('*') == std::string::npos) {
        // The length is counted in label characters, not pattern characters: "[AB]1" is five
        // characters long but stands for two, so it gets two "?".
        const size_t length = PatternLabelLength(pattern);
        if (length < kMxLabelSize) {
            pattern.append(kMxLabelSize - length, '?');
        }
    }
    return pattern;
}

std::optional<std::string> FirstFreeLabel(std::string_view prefix,
                                          const std::vector<std::string>& used) {
    const std::string start = UpperLabelText(prefix);
    if (start.size() >= kMxLabelSize) {
        return std::nullopt;
    }
    const std::set<std::string> taken(used.begin(), used.end());
    const size_t width = kMxLabelSize - start.size();
    const long size = CounterSize(width);
    // At most taken.size() candidates can be in use, so the search ends early.
    for (long value = 0; value < size; ++value) {
        std::string candidate = start + CounterText(value, width);
        if (!taken.count(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> NextLabelAfterHighest(std::string_view prefix,
                                                 const std::vector<std::string>& used) {
    const std::string start = UpperLabelText(prefix);
    if (start.empty() || start.size() >= kMxLabelSize) {
        return std::nullopt;
    }
    const size_t width = kMxLabelSize - start.size();
    long highest = -1;
    for (const std::string& label : used) {
        // The size check leaves exactly width characters after the prefix, so the value stays
        // below CounterSize(width). A rest with a character that is no digit gives -1 and does not
        // raise highest.
        if (label.size() == kMxLabelSize && label.compare(0, start.size(), start) == 0) {
            highest = std::max(highest, CounterValue(std::string_view(label).substr(start.size())));
        }
    }
    // With GC09 in use the next is GC0A. With GCZZ in use, 1295 + 1 reaches the size 1296, and the
    // search falls back to gaps lower down.
    if (highest + 1 < CounterSize(width)) {
        return start + CounterText(highest + 1, width);
    }
    return FirstFreeLabel(start, used);
}

}  // namespace lark
