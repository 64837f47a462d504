/*
 * Finds the segment nearest to a position in plan through a uniform grid of cells. The constructor
 * lists each segment in the cells its bounding box covers; nearest() then searches in square rings
 * around the position's cell until no farther cell can hold a closer segment. Queries write to the
 * shared seen_ and stamp_ although nearest() is const, so one index must not be queried from two
 * threads at once.
 */
#include "hosts/embedded_mx/mx_plan_index.h"

#include <algorithm>
#include <cmath>

namespace lark {

namespace {

// Projects the position on the segment and clamps t to its ends. For (0,0) to (10,0), the position
// (3,4) gives t 0.3 and distance 4, and (13,4) gives t 1 and distance 5. A segment of no length
// keeps t at 0 and is measured as a point.
MxPlanFoot FootOn(const MxPlanSegment& s, size_t index, double x, double y) {
    const double dx = s.bx - s.ax;
    const double dy = s.by - s.ay;
    const double length2 = dx * dx + dy * dy;
    double t = 0;
    if (length2 > 0) {
        t = std::clamp(((x - s.ax) * dx + (y - s.ay) * dy) / length2, 0.0, 1.0);
    }
    const double fx = s.ax + t * dx - x;
    const double fy = s.ay + t * dy - y;
    return {index, t, std::sqrt(fx * fx + fy * fy)};
}

}  // namespace

MxPlanIndex::MxPlanIndex(std::vector<MxPlanSegment> segments) : segments_(std::move(segments)) {
    if (segments_.empty()) {
        return;
    }
    double maxX = segments_[0].ax, maxY = segments_[0].ay;
    minX_ = maxX;
    minY_ = maxY;
    for (const MxPlanSegment& s : segments_) {
        minX_ = std::min({minX_, s.ax, s.bx});
        minY_ = std::min({minY_, s.ay, s.by});
        maxX = std::max({maxX, s.ax, s.bx});
        maxY = std::max({maxY, s.ay, s.by});
    }
    // About four segments per cell; a degenerate extent still gets a usable cell size.
    const double width = std::max(maxX - minX_, 1e-9);
    const double height = std::max(maxY - minY_, 1e-9);
    // For 400 segments over 100 by 100 the first term gives cells of 10, hence 11 columns and
    // rows. The second term limits each direction to about 4097 cells when the extent is long and
    // thin.
    cellSize_ = std::max(std::sqrt(width * height * 4 / static_cast<double>(segments_.size())),
                         std::max(width, height) / 4096.0);
    columns_ = static_cast<long>(width / cellSize_) + 1;
    rows_ = static_cast<long>(height / cellSize_) + 1;
    cells_.resize(static_cast<size_t>(columns_ * rows_));
    for (size_t i = 0; i < segments_.size(); ++i) {
        const MxPlanSegment& s = segments_[i];
        long c0, r0, c1, r1;
        // The whole bounding box is covered, not just the cells the segment crosses, so a segment
        // can be listed in many cells.
        cellOf(std::min(s.ax, s.bx), std::min(s.ay, s.by), c0, r0);
        cellOf(std::max(s.ax, s.bx), std::max(s.ay, s.by), c1, r1);
        for (long r = r0; r <= r1; ++r) {
            for (long c = c0; c <= c1; ++c) {
                cells_[static_cast<size_t>(r * columns_ + c)].push_back(i);
            }
        }
    }
    seen_.assign(segments_.size(), 0);
}

size_t MxPlanIndex::cellOf(double x, double y, long& column, long& row) const {
    // Positions outside the grid are moved to its border cell, so a query may start from anywhere.
    column = std::clamp(static_cast<long>(std::floor((x - minX_) / cellSize_)), 0L, columns_ - 1);
    row = std::clamp(static_cast<long>(std::floor((y - minY_) / cellSize_)), 0L, rows_ - 1);
    return static_cast<size_t>(row * columns_ + column);
}

void MxPlanIndex::visitCell(long column, long row, double x, double y,
                            std::optional<MxPlanFoot>& best, std::vector<unsigned>& seen,
                            unsigned stamp) const {
    // Rings run past the edge of the grid, and those cells are passed over here.
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) {
        return;
    }
    for (size_t index : cells_[static_cast<size_t>(row * columns_ + column)]) {
        // A segment listed in several cells is measured once per query: an entry equal to the
        // current stamp has been dealt with.
        if (seen[index] == stamp) {
            continue;
        }
        seen[index] = stamp;
        const MxPlanFoot foot = FootOn(segments_[index], index, x, y);
        // Ties go to the segment that comes first, as a plain walk along the string would.
        if (!best || foot.distance < best->distance ||
            (foot.distance == best->distance && index < best->segment)) {
            best = foot;
        }
    }
}

std::optional<MxPlanFoot> MxPlanIndex::nearest(double x, double y) const {
    std::optional<MxPlanFoot> best;
    if (segments_.empty()) {
        return best;
    }
    // A new stamp makes all marks stale without clearing them. When the counter wraps to 0, old
    // marks could match again, so they are cleared and counting restarts at 1.
    if (++stamp_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        stamp_ = 1;
    }
    long column, row;
    cellOf(x, y, column, row);
    // Enough rings to reach every cell from any starting cell.
    const long maxRing = std::max(columns_, rows_);
    for (long ring = 0; ring <= maxRing; ++ring) {
        for (long c = column - ring; c <= column + ring; ++c) {
            visitCell(c, row - ring, x, y, best, seen_, stamp_);
            // Ring 0 is a single cell, whose upper and lower rows are the same.
            if (ring > 0) {
                visitCell(c, row + ring, x, y, best, seen_, stamp_);
            }
        }
        // The corners were visited with the rows above, so the sides leave them out.
        for (long r = row - ring + 1; r <= row + ring - 1; ++r) {
            visitCell(column - ring, r, x, y, best, seen_, stamp_);
            visitCell(column + ring, r, x, y, best, seen_, stamp_);
        }
        // Every cell of the next ring lies at least `ring` cells away from the position's
        // cell (and from a position outside the grid, farther still).
        if (best && best->distance <= static_cast<double>(ring) * cellSize_) {
            break;
        }
    }
    return best;
}

}  // namespace lark
