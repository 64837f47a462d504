/*
 * Cuts fields out of fixed-column listings and reduces a cross-section to lengths, widths and a
 * level. FindSection moves the ListingReader on to the section of a chainage and collects its
 * points; ComputeSection then measures them with two WalkSide passes from a shared centre point. A
 * section that is found leaves the reader behind its points, so sections have to be asked for in
 * listing order. Columns and points are numbered from 1.
 */
#include "commands/earthwork_listings.h"

#include <cmath>

#include "commands/spreadsheet_commands.h"
#include "foundation/text.h"

namespace lark {

namespace {

// The position counts from 1 and must not be 0; a line too short to reach it has no dot there.
bool DotAt(std::string_view line, size_t position) {
    return line.size() >= position && line[position - 1] == '.';
}

// A number of a listing field, read as the system reads numbers (".", or the locale's
// separator); 0 when the field holds none.
float FieldNumber(std::string_view text) {
    return static_cast<float>(NumberValue(text).value_or(0));
}

struct Side {
    size_t formationEnd = 0;  // point index from 1, 0 = unset
    size_t slopeToe = 0;
    bool ditchFlag = false;
    float slopeLength = 0;
    float ditchLength = 0;
};

// Positions beyond the label or beyond 4, the width FindSection cuts for it, give no code.
char CodeOf(const SectionPoint& point, int position) {
    if (position < 1 || static_cast<size_t>(position) > point.label.size() || position > 4) {
        return '\0';  // matches no code
    }
    return point.label[static_cast<size_t>(position) - 1];
}

// Walks from the centre outwards: down to point 2 on the left (step -1), up to point n - 1
// on the right (step +1). Indices are from 1.
Side WalkSide(const std::vector<SectionPoint>& points, size_t centre, int step,
              const PointCodes& codes) {
    Side side;
    bool onFormation = true;
    bool inDitch = false;
    const size_t n = points.size();
    // Adding the converted -1 wraps round and so takes 1 off j. The bounds keep next within 1 to
    // n; a single point gives no pass.
    for (size_t j = centre; step < 0 ? j >= 2 : j + 1 <= n; j += static_cast<size_t>(step)) {
        const size_t next = j + static_cast<size_t>(step);
        const SectionPoint& a = points[j - 1];
        const SectionPoint& b = points[next - 1];
        const float rise = b.level - a.level;
        const float run = b.offset - a.offset;
        float segment = std::sqrt(rise * rise + run * run);
        // The first test also guards the division against a zero run. A rise of 3 over a run of 1
        // gives 3, above 2, so that segment adds no length.
        if (std::fabs(run) < 0.001f || static_cast<float>(rise / run) > 2.0f) {
            segment = 0;
        }
        const char nextCode = CodeOf(b, codes.position);
        // The formation ends for good at the first point without a formation code. The '\0' test
        // keeps a point without a code from matching a formation code that is itself '\0'.
        if (nextCode == '\0' || (nextCode != codes.formation1 && nextCode != codes.formation2)) {
            onFormation = false;
        }
        if (onFormation) {
            side.formationEnd = next;
        } else {
            // The code is taken from the inner end of the segment, so a toe or ditch point already
            // puts the segment leaving it into the ditch length. With several toes the outermost
            // one stays.
            const char code = CodeOf(a, codes.position);
            const bool toe = code != '\0' && code == codes.slopeToe;
            const bool ditch = code != '\0' && code == codes.ditch;
            if (toe) {
                side.slopeToe = j;
            }
            if (toe || ditch) {
                inDitch = true;
            }
            if (ditch) {
                side.ditchFlag = true;
            }
            (inDitch ? side.ditchLength : side.slopeLength) += segment;
        }
    }
    // Without a ditch point the length beyond the toe belongs to the slope: slope 5 and ditch 2
    // become 7 and 0.
    if (!side.ditchFlag) {
        side.slopeLength += side.ditchLength;
        side.ditchLength = 0;
    }
    return side;
}

}  // namespace

// A start beyond the line gives an empty text where substr would throw; a field cut short by the
// line's end gives what is there.
std::string Columns(std::string_view line, size_t start, size_t length) {
    if (start == 0 || start > line.size()) {
        return {};
    }
    return std::string(line.substr(start - 1, length));
}

// The dots sit in the seventh column of the ten-wide fields starting at 46, 57 and 68. A line
// repeating the last chainage is refused.
bool IsVolumeDataLine(std::string_view line, const std::string& lastChainage) {
    return DotAt(line, 52) && DotAt(line, 63) && DotAt(line, 74) &&
           VolumeChainage(line) != lastChainage;
}

std::string VolumeChainage(std::string_view line) {
    return Trim(Columns(line, 46, 10));
}

std::string VolumeFirst(std::string_view line) {
    return Trim(Columns(line, 57, 10));
}

std::string VolumeSecond(std::string_view line) {
    return Trim(Columns(line, 68, 10));
}

// A file that cannot be opened leaves the reader without lines.
ListingReader::ListingReader(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string line;
    while (file && std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines_.push_back(line);
    }
}

std::optional<std::vector<SectionPoint>> FindSection(ListingReader& listing,
                                                     const std::string& chainage) {
    const size_t start = listing.position();
    bool found = false;
    while (!listing.atEnd()) {
        const std::string line = listing.readLine();
        // The chainage is compared as text, so "10.00" does not find "10.000".
        if (DotAt(line, 18) && Trim(Columns(line, 12, 10)) == chainage) {
            found = true;
            break;
        }
    }
    if (!found) {
        // Going back keeps a chainage without a section from using up the listing for the later
        // ones.
        listing.seek(start);
        return std::nullopt;
    }
    std::vector<SectionPoint> points;
    while (!listing.atEnd()) {
        const std::string line = listing.readLine();
        if (Trim(line).empty()) {
            // Blank lines before the first point are skipped; the first one after a point ends the
            // section.
            if (!points.empty()) {
                break;
            }
            continue;
        }
        if (DotAt(line, 41) && DotAt(line, 53)) {
            points.push_back({FieldNumber(Columns(line, 47, 10)),
                              FieldNumber(Columns(line, 35, 10)), Columns(line, 62, 4)});
        }
    }
    return points;
}

std::optional<SectionFigures> ComputeSection(const std::vector<SectionPoint>& points,
                                             const PointCodes& codes) {
    const size_t n = points.size();
    if (n == 0) {
        return std::nullopt;
    }
    // The first point at or right of offset 0, or the last point when all lie left of it. Offsets
    // -4, -1, 2, 6 give centre 3.
    size_t centre = n;
    for (size_t i = 0; i < n; ++i) {
        if (points[i].offset >= 0) {
            centre = i + 1;
            break;
        }
    }
    Side left = WalkSide(points, centre, -1, codes);
    Side right = WalkSide(points, centre, +1, codes);
    auto offset = [&](size_t index) { return points[index - 1].offset; };
    auto level = [&](size_t index) { return points[index - 1].level; };
    SectionFigures figures;
    figures.slopeLength = left.slopeLength + right.slopeLength;
    figures.ditchLength = left.ditchLength + right.ditchLength;
    figures.sectionWidth = offset(n) - offset(1);
    // A side without a toe uses its end point. This must come before the formation fallback below,
    // which takes over the toe; an index left at 0 would read before the first point.
    if (left.slopeToe == 0) {
        left.slopeToe = 1;
    }
    if (right.slopeToe == 0) {
        right.slopeToe = n;
    }
    figures.toeWidth = offset(right.slopeToe) - offset(left.slopeToe);
    figures.toeLevel = (level(left.slopeToe) + level(right.slopeToe)) / 2;
    if (left.formationEnd == 0) {
        left.formationEnd = left.slopeToe;
    }
    if (right.formationEnd == 0) {
        right.formationEnd = right.slopeToe;
    }
    figures.formationWidth = offset(right.formationEnd) - offset(left.formationEnd);
    return figures;
}

}  // namespace lark
