#pragma once
// The listings that the earthwork fill reads, in their fixed columns: the volume listing
// (and a second one of the same layout) and the cross-section listing, and the figures of
// one cross-section.

#include <array>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lark {

// Characters `start` (from 1) to `start` + `length` - 1 of the line; fewer at its end.
std::string Columns(std::string_view line, size_t start, size_t length);

// A data line of the volume listing: "." at 52, 63 and 74 and a chainage (46 to 55) that
// differs from the chainage of the data line before it.
bool IsVolumeDataLine(std::string_view line, const std::string& lastChainage);
std::string VolumeChainage(std::string_view line);  // 46 to 55, trimmed
std::string VolumeFirst(std::string_view line);     // 57 to 66, trimmed
std::string VolumeSecond(std::string_view line);    // 68 to 77, trimmed

// The lines of a listing file; a file that is not there reads as empty.
class ListingReader {
  public:
    explicit ListingReader(const std::string& path);
    bool empty() const { return lines_.empty(); }
    bool atEnd() const { return next_ >= lines_.size(); }
    std::string readLine() { return atEnd() ? std::string() : lines_[next_++]; }
    void rewind() { next_ = 0; }
    size_t position() const { return next_; }
    void seek(size_t position) { next_ = position; }
    size_t lineCount() const { return lines_.size(); }

  private:
    std::vector<std::string> lines_;
    size_t next_ = 0;
};

struct SectionPoint {
    float offset = 0;
    float level = 0;
    std::string label;
};

// The points of the section of the chainage, read forward from where the reader stands.
// nullopt when the listing has no such section after that place: the reader is then back
// where it started, so the sections of later chainages are still found.
std::optional<std::vector<SectionPoint>> FindSection(ListingReader& listing,
                                                     const std::string& chainage);

struct PointCodes {
    int position = 1;  // of the code character in a label, from 1
    char formation1 = 0;
    char formation2 = 0;
    char slopeToe = 0;
    char ditch = 0;
};

// Fields 4, 5, 6, 8, 10 and 12 of the row (indices 0 to 5 here); none for a section
// without points.
struct SectionFigures {
    float slopeLength = 0;     // field 4
    float ditchLength = 0;     // field 5
    float sectionWidth = 0;    // field 6
    float toeWidth = 0;        // field 8
    float formationWidth = 0;  // field 10
    float toeLevel = 0;        // field 12
};
std::optional<SectionFigures> ComputeSection(const std::vector<SectionPoint>& points,
                                             const PointCodes& codes);

}  // namespace lark
