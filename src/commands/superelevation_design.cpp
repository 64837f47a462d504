/*
 * Writes the MX text and the report of a superelevation from a finished design and table.
 * SuperelevationLines writes an edit block and then a design block, in which lanes and pavements
 * follow the table directly while the emergency lane and shoulder come from RolloverPass, each
 * worked out from the string inside it. The labels must already have gone through
 * CascadeMissingStrings, since a "-" is what makes the writers leave a string out. The blank lines
 * between groups are written even where a group is empty.
 */
#include "commands/superelevation_design.h"

#include "commands/command_numbers.h"
#include "commands/superelevation_rollover.h"
#include "compiler/number_text.h"
#include "foundation/text.h"

namespace lark {

namespace {

constexpr const char* kChainagePattern = "######0.0000";
// Four decimals of a ratio are hundredths of a percent; finer differences are lost in the written
// crossfalls.
constexpr const char* kCrossfallPattern = "+0.0000;-0.0000";

bool Exists(const std::string& label) {
    return label != "-";
}

// The doubled commas are empty fields that keep the later ones in their places.
std::string DesignLine(const SuperDesign& design, const std::string& from, const std::string& to,
                       const std::string& startChainage, const std::string& startFall,
                       const std::string& endChainage, const std::string& endFall) {
    return "131," + design.master + "," + from + "," + to + ",," + startChainage + ",," +
           startFall + "," + endChainage + ",," + endFall;
}

std::string Chainage(double value) {
    return FormatWithPattern(value, kChainagePattern);
}
std::string Crossfall(double value) {
    return FormatWithPattern(value, kCrossfallPattern);
}

double SideFall(const SuperRecord& record, bool left) {
    return left ? record.left : record.right;
}

// The lines that design `to` from `from` with the table's crossfalls of the side.
void FollowTable(std::vector<std::string>& lines, const SuperDesign& design,
                 const std::vector<SuperRecord>& table, const std::string& from,
                 const std::string& to, bool left) {
    if (!Exists(to)) {
        return;
    }
    // Each pair of neighbouring records gives one line, so four records give three lines and fewer
    // than two give none.
    for (size_t k = 1; k < table.size(); ++k) {
        lines.push_back(DesignLine(design, from, to, Chainage(table[k - 1].chainage),
                                   Crossfall(SideFall(table[k - 1], left)),
                                   Chainage(table[k].chainage),
                                   Crossfall(SideFall(table[k], left))));
    }
}

// One rollover pass from `from` to `to` over the inner crossfalls `inner`; the outer
// crossfalls it writes, read back from their texts, are returned as the next pass's inner
// ones.
std::vector<CrossfallPoint> RolloverPass(std::vector<std::string>& lines, const SuperDesign& design,
                                         const std::vector<CrossfallPoint>& inner,
                                         const std::string& from, const std::string& to,
                                         double threshold, double rollover) {
    std::vector<CrossfallPoint> written;
    if (!Exists(to)) {
        return written;
    }
    for (size_t k = 1; k < inner.size(); ++k) {
        for (const CrossfallPiece& piece :
             RolloverPieces(inner[k - 1], inner[k], threshold, rollover)) {
            // The texts serve twice: they go into the line and are read back below, so the next
            // pass starts from the same rounded values that stand in the MX input, not from
            // slightly different ones.
            const std::string startChainage = Chainage(piece.start.chainage);
            const std::string startFall = Crossfall(piece.start.crossfall);
            const std::string endChainage = Chainage(piece.end.chainage);
            const std::string endFall = Crossfall(piece.end.crossfall);
            lines.push_back(
                DesignLine(design, from, to, startChainage, startFall, endChainage, endFall));
            // Only the first piece adds its start. Later pieces start where the one before ended,
            // so three pieces give four points and not six.
            if (written.empty()) {
                written.push_back({TextToNumber(startChainage), TextToNumber(startFall)});
            }
            written.push_back({TextToNumber(endChainage), TextToNumber(endFall)});
        }
    }
    return written;
}

void DesignOuterStrings(std::vector<std::string>& lines, const SuperDesign& design,
                        const std::vector<SuperRecord>& table, const SuperSide& side, bool left) {
    std::vector<CrossfallPoint> pavement;
    for (const SuperRecord& record : table) {
        pavement.push_back({record.chainage, SideFall(record, left)});
    }
    lines.emplace_back();
    std::vector<CrossfallPoint> emergency;
    if (design.emergencyLane) {
        emergency = RolloverPass(lines, design, pavement, side.pavement, side.emergency,
                                 design.emergencyThreshold, design.emergencyRollover);
    }
    lines.emplace_back();
    if (design.emergencyLane) {
        // The rule is applied a second time, now to the emergency lane's own crossfalls and with
        // the shoulder's limits. Where this side has no emergency string, the cascade has made the
        // shoulder "-" too and the pass writes nothing.
        RolloverPass(lines, design, emergency, side.emergency, side.shoulder,
                     design.shoulderThreshold, design.shoulderRollover);
    } else {
        RolloverPass(lines, design, pavement, side.pavement, side.shoulder,
                     design.shoulderThreshold, design.shoulderRollover);
    }
}

std::string RightAligned(const std::string& text, size_t width) {
    // Text that already fills the width is returned whole, so a long label widens its line and is
    // not cut.
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string UpperAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

std::string PairLine(const char* leftName, const std::string& leftLabel, const char* rightName,
                     const std::string& rightLabel) {
    return std::string(leftName) + "=" + RightAligned(UpperAscii(leftLabel), 4) + ", " + rightName +
           "=" + RightAligned(UpperAscii(rightLabel), 4) + "\n";
}

}  // namespace

void CascadeMissingStrings(SuperSide& side, bool emergencyLane) {
    // The checks run from the inside out, so a "-" set by one is seen by the next: a missing lane
    // marks the pavement, which then marks the two outer strings.
    if (!Exists(side.lane)) {
        side.pavement = "-";
    }
    if (!Exists(side.pavement)) {
        side.emergency = "-";
        side.shoulder = "-";
    }
    if (emergencyLane && !Exists(side.emergency)) {
        side.shoulder = "-";
    }
}

std::vector<std::string> SuperelevationLines(const SuperDesign& design,
                                             const std::vector<SuperRecord>& table) {
    std::vector<std::string> lines{"edit," + design.model};
    // The first and last records are left out: chainages 100, 150 and 200 give one point, at 150.
    // Testing k + 1 against the size, rather than k against size - 1, keeps an empty table from
    // wrapping the unsigned value round.
    for (size_t k = 1; k + 1 < table.size(); ++k) {
        lines.push_back("026,3=" + design.master + ",5=" + Chainage(table[k].chainage));
    }
    lines.push_back("999");
    lines.emplace_back();
    lines.push_back("desi," + design.model);
    for (const bool pavement : {false, true}) {
        for (const bool left : {true, false}) {
            const SuperSide& side = left ? design.left : design.right;
            // Lane and pavement are both designed from the reference string, not one from the
            // other. The order is left lane, right lane, left pavement, right pavement.
            FollowTable(lines, design, table, side.reference, pavement ? side.pavement : side.lane,
                        left);
            lines.emplace_back();
        }
    }
    DesignOuterStrings(lines, design, table, design.left, true);
    DesignOuterStrings(lines, design, table, design.right, false);
    lines.push_back("999");
    return lines;
}

std::string SuperelevationReport(const SuperDesign& design, const std::vector<SuperRecord>& table,
                                 const std::string& sourcePath, int tableLine) {
    std::string report = "FILE: " + sourcePath + "\n";
    report += "SOR : " + std::to_string(tableLine) + "\n";
    report += "mref= " + UpperAscii(Trim(design.model)) + "\n";
    report += "mast= " + UpperAscii(design.master) + "\n";
    report += PairLine("subrL", design.left.reference, "subrR", design.right.reference);
    report += PairLine("laneL", design.left.lane, "laneR", design.right.lane);
    report += PairLine("paveL", design.left.pavement, "paveR", design.right.pavement);
    report += PairLine("shouL", design.left.shoulder, "shouR", design.right.shoulder);
    for (const SuperRecord& record : table) {
        // Runoff records are already in the table, so their chainages are listed too. 1234.5
        // becomes 1234.5000 with three blanks in front.
        report += RightAligned(Chainage(record.chainage), 12) + "\n";
    }
    report += "end\n\n";
    return report;
}

}  // namespace lark
