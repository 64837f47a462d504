#pragma once
// Plan geometry of strings, shared by the edit, design and section options.

#include <optional>
#include <vector>

#include "hosts/embedded_mx/mx_plan_index.h"
#include "hosts/embedded_mx/mx_string_data.h"

namespace lark {

double PlanDistance(const MxPoint& a, const MxPoint& b);

// The plan length from the first point to each point; a segment that starts at a
// discontinuous point adds nothing.
std::vector<double> PlanChainages(const MxString& string);

// The point at t (0 at a, 1 at b): every number interpolated linearly, no texts, and the
// discontinuity of a (the new point lies on a's segment).
MxPoint InterpolatePoint(const MxPoint& a, const MxPoint& b, double t);

// Where along the string the chainage lies: the first segment whose end chainages enclose
// it, and t on it; nullopt when it lies outside every segment (or the string has fewer
// than two points and another chainage).
struct MxChainagePlace {
    size_t segment = 0;  // points[segment] to points[segment + 1]
    double t = 0;
};
std::optional<MxChainagePlace> PlaceOfChainage(const MxString& string, double chainage);

// The lowest and highest chainage of the string's points; {0, 0} for no points.
std::pair<double, double> ChainageRange(const MxString& string);

// The segments of the strings for an index: every segment that is not broken by a
// discontinuity, and each point that belongs to no such segment as a point. A segment's
// tag is its string's number in `strings` times 2^32 plus its first point's index.
std::vector<MxPlanSegment> PlanSegments(const std::vector<const MxString*>& strings);
std::vector<MxPlanSegment> PlanPoints(const std::vector<const MxString*>& strings);
size_t StringOfTag(size_t tag);
size_t PointOfTag(size_t tag);

// The foot of a plan position on a string, from an index built over that one string.
struct MxStringFoot {
    size_t point = 0;  // the segment points[point] to points[point + 1], or the point itself
    double t = 0;
    double distance = 0;
    MxPoint at;  // the interpolated point at the foot
};
std::optional<MxStringFoot> FootOnString(const MxPlanIndex& index, const MxString& string, double x,
                                         double y);

}  // namespace lark
