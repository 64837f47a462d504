#pragma once
// The fixed-column point lines of GENIO: how a format line ("001") and an order line
// ("003") lay out the point lines of a listing and of the strings read in a GENIO block.
//
// A format is a list of Fortran-like groups: "Nf12.3" (N numeric columns of 12
// characters with three decimals) and "Ma4" (M text columns of four characters), N and M
// 1 when left out. The default is 8f12.3,4a4. The format begins with two numeric columns,
// so that the terminator line, whose first 24 characters are "       0.000       0.000",
// ends the points of a string.
//
// Dimensions: numeric 1 x, 2 y, 3 z, 4 chainage, 5 to 20 the further numeric values;
// text 1 to 16. The numeric columns carry, in turn, the dimensions of the numeric order
// and the text columns those of the text order; an order lists some dimensions first and
// the others follow in their natural order. The default orders are 1, 2, 3, ...
//
// A point line may carry after its columns a blank and "D": the point is discontinuous
// (no segment from it to the next point). The engine writes it so that a listing read
// back gives the same strings.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/embedded_mx/mx_string_data.h"

namespace lark {

constexpr int kMxNumericDimensions = 4 + static_cast<int>(kMxMaxNumberDims);  // 20
constexpr int kMxTextDimensions = static_cast<int>(kMxMaxTextDims);           // 16
constexpr size_t kMxNumberWidth = 12;
constexpr size_t kMxTextWidth = 4;
constexpr std::string_view kMxTerminator = "       0.000       0.000";

struct MxGenioFormat {
    std::vector<bool> numericColumns;  // one entry per column: true numeric, false text
    std::string text = "8f12.3,4a4";   // the groups as the format line wrote them
    size_t numericCount() const;
    size_t textCount() const;
};

MxGenioFormat DefaultGenioFormat();

// The format of a line "001format(8f12.3,4a4)" or "001,FORMAT (4F12.3,A4)"; nullopt with
// the reason when the line is not such a format.
std::optional<MxGenioFormat> ParseGenioFormat(std::string_view line, std::string& reason);

// The dimensions of the columns, in column order.
struct MxGenioOrder {
    std::vector<int> numeric;  // kMxNumericDimensions entries
    std::vector<int> text;     // kMxTextDimensions entries
};

MxGenioOrder DefaultGenioOrder();
// `listed` first, then the rest of 1..count in order; "" when all are valid, else the
// reason (a dimension outside 1..count or listed twice).
std::string Reorder(std::vector<int>& order, const std::vector<long>& listed, int count);

// Appends the point's line and CR LF; false with the reason when a value does not fit.
bool AppendPointLine(std::string& out, const MxPoint& point, const MxGenioFormat& format,
                     const MxGenioOrder& order, std::string& reason);
// The terminator line of the format (zero in every numeric column) and CR LF.
void AppendTerminatorLine(std::string& out, const MxGenioFormat& format);

// The dimensions beyond x, y, z and chainage that the point lines of a string wrote.
struct MxWrittenDims {
    size_t numbers = 0;
    size_t texts = 0;
};

// Reads a point line; false with the reason when a column does not hold a number. `written`
// grows to the highest dimensions whose columns are not blank in this line, so a string is
// stored with the dimensions its lines have, not with every column of the format.
bool ParsePointLine(std::string_view line, const MxGenioFormat& format, const MxGenioOrder& order,
                    MxPoint& point, MxWrittenDims& written, std::string& reason);

bool IsTerminatorLine(std::string_view line);

}  // namespace lark
