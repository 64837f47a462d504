/*
 * Works out an outer crossfall from an inner one and applies it along a straight change between
 * two points. RolloverPieces cuts the segment where the rule changes, so each piece is linear and
 * its two ends describe it fully.
 */
#include "commands/superelevation_rollover.h"

#include <algorithm>

namespace lark {

// With e = -0.025 and r = 0.07, an inner -0.04 stays -0.04, 0.02 gives -0.025 and 0.06 gives
// -0.01. The branches meet at both limits, so the result does not jump.
double RolloverCrossfall(double inner, double threshold, double rollover) {
    if (inner < threshold) {
        return inner;
    }
    if (inner <= threshold + rollover) {
        return threshold;
    }
    return inner - rollover;
}

std::vector<CrossfallPiece> RolloverPieces(const CrossfallPoint& a, const CrossfallPoint& b,
                                           double threshold, double rollover) {
    std::vector<CrossfallPoint> cuts{a};
    // Equal crossfalls pass no limit, and the interpolation below would divide by zero.
    if (a.crossfall != b.crossfall) {
        std::vector<CrossfallPoint> inside;
        for (const double at : {threshold, threshold + rollover}) {
            const double chainage = a.chainage + (at - a.crossfall) * (b.chainage - a.chainage) /
                                                     (b.crossfall - a.crossfall);
            // Both directions of chainage are allowed. A cut on an end is refused because it would
            // make a piece of no length.
            const bool strictlyInside = (chainage > a.chainage && chainage < b.chainage) ||
                                        (chainage < a.chainage && chainage > b.chainage);
            if (strictlyInside) {
                inside.push_back({chainage, at});
            }
        }
        const bool forward = b.chainage >= a.chainage;
        // The loop finds e before e + r, but a falling crossfall meets them the other way round:
        // from 0.06 at 100 to -0.04 at 200, with the limits -0.025 and 0.045, it finds 185 and
        // then 115.
        std::sort(inside.begin(), inside.end(), [forward](const auto& p, const auto& q) {
            return forward ? p.chainage < q.chainage : p.chainage > q.chainage;
        });
        cuts.insert(cuts.end(), inside.begin(), inside.end());
    }
    cuts.push_back(b);
    std::vector<CrossfallPiece> pieces;
    for (size_t i = 1; i < cuts.size(); ++i) {
        const CrossfallPoint& from = cuts[i - 1];
        const CrossfallPoint& to = cuts[i];
        pieces.push_back({{from.chainage, RolloverCrossfall(from.crossfall, threshold, rollover)},
                          {to.chainage, RolloverCrossfall(to.crossfall, threshold, rollover)}});
    }
    return pieces;
}

}  // namespace lark
