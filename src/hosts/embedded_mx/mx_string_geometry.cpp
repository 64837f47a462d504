/*
 * Measures strings in plan, finds places on them by chainage or by position, and prepares their
 * segments for a plan index. Each segment carries a tag that packs the string number and the point
 * index, so a hit in the index can be traced back to the points it came from. FootOnString does
 * this for an index over one string and interpolates the point at the foot.
 */
#include "hosts/embedded_mx/mx_string_geometry.h"

#include <algorithm>
#include <cmath>

namespace lark {

namespace {

constexpr size_t kTagShift = 32;

// String 2, point 5 gives 2 * 4294967296 + 5 = 8589934597. The point index must stay below 2^32 or
// it would run into the string number, and size_t must be wider than 32 bits for the shift.
size_t MakeTag(size_t string, size_t point) {
    return (string << kTagShift) | point;
}

MxPlanSegment SegmentOf(const MxPoint& a, const MxPoint& b, size_t tag) {
    return {a.x, a.y, b.x, b.y, tag};
}

}  // namespace

double PlanDistance(const MxPoint& a, const MxPoint& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// For (0,0), (3,4), (3,10) with the second point discontinuous the result is 0, 5, 5: the gap
// keeps the running length but adds nothing. The stored chainages of the points play no part.
std::vector<double> PlanChainages(const MxString& string) {
    std::vector<double> chainages(string.points.size(), 0.0);
    for (size_t i = 1; i < string.points.size(); ++i) {
        const MxPoint& previous = string.points[i - 1];
        chainages[i] = chainages[i - 1] +
                       (previous.discontinuous ? 0 : PlanDistance(previous, string.points[i]));
    }
    return chainages;
}

// t is not clamped, so a value outside 0 to 1 extrapolates. From 10 to 30, t = 0.25 gives 10 +
// 0.25 * 20 = 15.
MxPoint InterpolatePoint(const MxPoint& a, const MxPoint& b, double t) {
    auto mix = [t](double from, double to) { return from + t * (to - from); };
    MxPoint point;
    point.x = mix(a.x, b.x);
    point.y = mix(a.y, b.y);
    point.z = mix(a.z, b.z);
    point.chainage = mix(a.chainage, b.chainage);
    // All entries are mixed whatever numberDims says; unused ones are 0 at both ends and stay 0.
    for (size_t k = 0; k < point.numbers.size(); ++k) {
        point.numbers[k] = mix(a.numbers[k], b.numbers[k]);
    }
    point.discontinuous = a.discontinuous;
    return point;
}

std::optional<MxChainagePlace> PlaceOfChainage(const MxString& string, double chainage) {
    const auto& points = string.points;
    // One point forms no segment, so the loop below would not run; only its exact chainage
    // matches.
    if (points.size() == 1 && points[0].chainage == chainage) {
        return MxChainagePlace{0, 0};
    }
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const double from = points[i].chainage;
        const double to = points[i + 1].chainage;
        // min and max let the chainage fall along the string as well as rise. Both ends are
        // included, so with chainages 0, 10, 20 the value 10 is found on segment 0 at t = 1, not
        // on segment 1 at t = 0.
        if (chainage >= std::min(from, to) && chainage <= std::max(from, to)) {
            // From 100 to 80, chainage 95 gives -5 / -20 = 0.25. Equal ends would divide 0 by 0,
            // so they give the start of the segment.
            const double t = to == from ? 0 : (chainage - from) / (to - from);
            return MxChainagePlace{i, t};
        }
    }
    return std::nullopt;
}

std::pair<double, double> ChainageRange(const MxString& string) {
    if (string.points.empty()) {
        return {0, 0};
    }
    // Starting from the first point rather than from 0 keeps 0 out of a range such as 100 to 200.
    // Each point is looked at because chainages need not rise along the string.
    double low = string.points[0].chainage;
    double high = low;
    for (const MxPoint& point : string.points) {
        low = std::min(low, point.chainage);
        high = std::max(high, point.chainage);
    }
    return {low, high};
}

std::vector<MxPlanSegment> PlanSegments(const std::vector<const MxString*>& strings) {
    std::vector<MxPlanSegment> segments;
    for (size_t s = 0; s < strings.size(); ++s) {
        const auto& points = strings[s]->points;
        for (size_t i = 0; i < points.size(); ++i) {
            // For A, B, C with B discontinuous, A yields the segment A-B, B yields nothing because
            // it ends that segment, and C, which neither starts nor ends one, is added as a
            // zero-length segment.
            const bool startsSegment = i + 1 < points.size() && !points[i].discontinuous;
            const bool endsSegment = i > 0 && !points[i - 1].discontinuous;
            if (startsSegment) {
                segments.push_back(SegmentOf(points[i], points[i + 1], MakeTag(s, i)));
            } else if (!endsSegment) {
                segments.push_back(SegmentOf(points[i], points[i], MakeTag(s, i)));
            }
        }
    }
    return segments;
}

// Here each point becomes a zero-length segment, whether or not segments meet at it, so a search
// finds points and not places between them.
std::vector<MxPlanSegment> PlanPoints(const std::vector<const MxString*>& strings) {
    std::vector<MxPlanSegment> segments;
    for (size_t s = 0; s < strings.size(); ++s) {
        const auto& points = strings[s]->points;
        for (size_t i = 0; i < points.size(); ++i) {
            segments.push_back(SegmentOf(points[i], points[i], MakeTag(s, i)));
        }
    }
    return segments;
}

size_t StringOfTag(size_t tag) {
    return tag >> kTagShift;
}

size_t PointOfTag(size_t tag) {
    return tag & ((size_t{1} << kTagShift) - 1);
}

// The string number in the tag is not checked, so the index must have been built from this very
// string with its points unchanged since.
std::optional<MxStringFoot> FootOnString(const MxPlanIndex& index, const MxString& string, double x,
                                         double y) {
    const auto foot = index.nearest(x, y);
    if (!foot) {
        return std::nullopt;
    }
    const MxPlanSegment& segment = index.segment(foot->segment);
    const size_t point = PointOfTag(segment.tag);
    // A point of its own: the last point, or one that starts no segment.
    const bool isPoint = point + 1 >= string.points.size() || string.points[point].discontinuous;
    MxStringFoot result;
    result.point = point;
    result.t = isPoint ? 0 : foot->t;
    result.distance = foot->distance;
    // A point of its own is returned whole, with its texts; an interpolated one has none.
    result.at = isPoint
                    ? string.points[point]
                    : InterpolatePoint(string.points[point], string.points[point + 1], result.t);
    return result;
}

}  // namespace lark
