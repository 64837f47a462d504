#include "commands/trim_section_walk.h"

#include "compiler/number_text.h"

namespace lark {

namespace {

constexpr std::string_view kTerminator = "       0.000       0.000";

bool IsDataLine(std::string_view line) {
    // A number of 12 characters with three decimals has its point at index 8, and the next one at
    // 20, which tells data from headings.
    return line.size() >= 21 && line[8] == '.' && line[20] == '.';
}

std::string Columns(std::string_view line, size_t first, size_t count) {
    return first < line.size() ? std::string(line.substr(first, count)) : std::string();
}

char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::vector<TrimSection> ReadTrimSections(const std::vector<std::string>& listing) {
    std::vector<TrimSection> sections;
    TrimSection current;
    for (const std::string& line : listing) {
        if (line.rfind("080,", 0) == 0) {
            current = TrimSection{Columns(line, 4, 4), {}};
        } else if (IsDataLine(line)) {
            if (line.compare(0, kTerminator.size(), kTerminator) == 0) {
                sections.push_back(std::move(current));
                current = TrimSection{};
            } else {
                const auto offset = static_cast<float>(TextToNumber(Columns(line, 36, 12)));
                current.points.push_back({Columns(line, 48, 4), offset});
            }
        }
    }
    return sections;
}

std::string TrimMask(std::string_view text) {
    std::string mask(text);
    const bool free = mask.find('*') != std::string::npos || mask.find('[') != std::string::npos;
    if (!free && mask.size() < 4) {
        mask.resize(4, ' ');
    }
    for (char& c : mask) {
        c = c == ' ' ? '?' : UpperAscii(c);
    }
    return mask;
}

bool MaskIsUsed(std::string_view mask) {
    return mask != "????";
}

std::vector<std::string> TrimSectionEdits(const TrimSection& section,
                                          const TrimPointMatches& matches, float distance) {
    std::vector<std::string> edits;
    const auto count = static_cast<int>(section.points.size());
    if (count < 2) {
        return edits;
    }
    const std::string& label = section.label;
    bool atEnd = true;  // every segment after this one was cut: the cut reaches the end
    int kept = 0;       // the point after the last kept segment, counted from 1
    for (int j = count - 1; j >= 1; --j) {
        const TrimPoint& first = section.points[j - 1];
        const TrimPoint& second = section.points[j];
        bool cut = matches(first.label) && matches(second.label);
        if (cut && distance != 0) {
            cut = second.offset - first.offset > distance;
        }
        if (!cut) {
            kept = j;
            atEnd = false;
        } else if (atEnd) {
            edits.push_back(j == 1 ? "031,3=" + label
                                   : "005,3=" + label + ",6=" + std::to_string(j));
        } else {
            if (j == 1) {
                edits.push_back("005,3=" + label + ",9=2");
            } else {
                edits.push_back("006,3=" + label + ",6=" + std::to_string(j) +
                                ",9=" + std::to_string(kept));
                kept = j + 1;
            }
            atEnd = false;
        }
    }
    return edits;
}

}  // namespace lark
