#include "commands/superelevation_diagram.h"

#include <cmath>
#include <cstdio>

#include "commands/command_numbers.h"
#include "compiler/number_text.h"

namespace lark {

namespace {

constexpr double kEndChainage = 999999.999;
constexpr int kLastLabel = 999;

double Column(const std::string& line, size_t first, size_t count) {
    // A line too short to reach the field counts as 0; the test also keeps substr from throwing on
    // a start past the end.
    return first < line.size() ? TextToNumber(line.substr(first, count)) : 0;
}

struct DiagramPoint {
    double x = 0;
    double y = 0;
};

std::string Label(int number) {
    char label[16];  // room for any int, though the labels end at kLastLabel
    std::snprintf(label, sizeof label, "S%03d", number);
    return label;
}

std::string Coordinate(double value) {
    return FormatWithPattern(value, "0.0000");
}

}  // namespace

DiagramLines SuperelevationDiagram(const std::vector<std::string>& listing, bool left,
                                   const DiagramScale& scale, int firstLabel) {
    DiagramLines diagram;
    int label = firstLabel;
    // The point the next line starts from, while there is one (a plain flag: GCC takes an
    // optional's point for uninitialised).
    DiagramPoint previous;
    bool hasPrevious = false;
    bool firstRecord = true;
    for (size_t i = 2; i < listing.size(); i += 2) {
        const std::string& head = listing[i];
        const double chainage = Column(head, 0, 10);
        if (std::fabs(chainage - kEndChainage) < 1e-6) {
            break;
        }
        const bool twoPoints = Column(head, 10, std::string::npos) == 2;
        if (!twoPoints) {
            ++label;
            hasPrevious = false;
            firstRecord = false;
            continue;
        }
        const std::string points = i + 1 < listing.size() ? listing[i + 1] : std::string();
        const double firstOffset = Column(points, 10, 8);
        const double secondOffset = Column(points, 26, 8);
        const double z = (Column(points, 34, 8) - Column(points, 18, 8)) * (left ? -1 : 1);
        if (firstRecord) {
            diagram.levelDifference = z;
            if (secondOffset != firstOffset) {
                diagram.crossfall = z / (secondOffset - firstOffset);
            }
            firstRecord = false;
        }
        const DiagramPoint current{
            (chainage - scale.startChainage) * 100 / scale.horizontalScale + scale.originX,
            z * 100 / scale.verticalScale + scale.originY};
        if (hasPrevious) {
            if (label > kLastLabel) {
                diagram.labelsRunOut = true;
                return diagram;
            }
            diagram.lines.push_back("882,3=" + Label(label) + ",5=" + Coordinate(previous.x) + "," +
                                    Coordinate(previous.y) + ",," + Coordinate(current.x) + "," +
                                    Coordinate(current.y));
        }
        previous = current;
        hasPrevious = true;
    }
    diagram.nextLabel = label + 1;
    return diagram;
}

}  // namespace lark
