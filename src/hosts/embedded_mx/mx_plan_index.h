#pragma once
// Finds the nearest segment to a plan position among many: a uniform grid over the
// segments' extent, searched ring by ring outwards from the position's cell. The design,
// section and edit options ask it for the foot of a point on a string, or for the
// nearest point of a ground model, without comparing every point with every segment.

#include <cstddef>
#include <optional>
#include <vector>

namespace lark {

struct MxPlanSegment {
    double ax = 0, ay = 0, bx = 0, by = 0;  // a point is a segment with a == b
    size_t tag = 0;                         // the caller's own number for the segment
};

struct MxPlanFoot {
    size_t segment = 0;  // index into the segments the index was built from
    double t = 0;        // 0 at a, 1 at b
    double distance = 0;
};

class MxPlanIndex {
  public:
    explicit MxPlanIndex(std::vector<MxPlanSegment> segments);

    // The nearest segment and the foot on it; nullopt when the index is empty.
    std::optional<MxPlanFoot> nearest(double x, double y) const;
    const MxPlanSegment& segment(size_t index) const { return segments_[index]; }

  private:
    size_t cellOf(double x, double y, long& column, long& row) const;
    void visitCell(long column, long row, double x, double y, std::optional<MxPlanFoot>& best,
                   std::vector<unsigned>& seen, unsigned stamp) const;

    std::vector<MxPlanSegment> segments_;
    double minX_ = 0, minY_ = 0, cellSize_ = 1;
    long columns_ = 0, rows_ = 0;
    std::vector<std::vector<size_t>> cells_;
    mutable std::vector<unsigned> seen_;  // per segment: the query that last measured it
    mutable unsigned stamp_ = 0;
};

}  // namespace lark
