#pragma once
// The rollover rule of the emergency lane and the shoulder: the outer crossfall follows
// the inner one while that falls more steeply than the threshold e, stays at e while the
// inner one lies between e and e + r, and keeps the difference r beyond that.

#include <vector>

namespace lark {

struct CrossfallPoint {
    double chainage = 0;
    double crossfall = 0;  // as a ratio
};

struct CrossfallPiece {
    CrossfallPoint start;  // the outer crossfalls at the ends of the piece
    CrossfallPoint end;
};

// f(x): x below e, e from e to e + r, x - r above e + r.
double RolloverCrossfall(double inner, double threshold, double rollover);

// The segment from `a` to `b` (inner crossfalls) split where the inner crossfall passes e
// and e + r strictly inside it, each piece with the outer crossfalls at its ends: one, two
// or three pieces.
std::vector<CrossfallPiece> RolloverPieces(const CrossfallPoint& a, const CrossfallPoint& b,
                                           double threshold, double rollover);

}  // namespace lark
