#include "functions/minmax_query.h"

#include <cstdio>
#include <optional>

#include "compiler/call_context.h"
#include "compiler/genio_listing_reader.h"
#include "compiler/genio_request.h"

namespace lark {

namespace {

constexpr float kNoLevel = -998.0F;  // levels at or below it are no levels
// Counted from 0, and tied to the 12-character fields of the format that GetMinMaxFunction
// requests.
constexpr size_t kLevelColumn = 2;

}  // namespace

LevelExtremes FindLevelExtremes(const std::vector<std::string>& listing) {
    const std::vector<GenioListedString> strings = ReadGenioListing(listing);
    LevelExtremes extremes;
    if (strings.empty()) {
        return extremes;
    }
    std::optional<float> low;
    std::optional<float> high;
    const std::vector<std::string>& points = strings.back().points;  // the last block wins
    for (size_t i = 0; i < points.size(); ++i) {
        const std::optional<double> read = GenioNumberColumn(points[i], kLevelColumn);
        // A column that cannot be read takes the value kNoLevel and is skipped by the test below.
        const float level = static_cast<float>(read.value_or(kNoLevel));
        if (level <= kNoLevel) {
            continue;
        }
        // The index is the position in the listing, so skipped points still count: levels 5, -999,
        // 3, 5 give minimum 3 and maximum 1.
        const int index = static_cast<int>(i) + 1;
        // The strict comparison is what keeps the earlier point on a tie.
        if (!low || level < *low) {
            low = level;
            extremes.minIndex = index;
        }
        if (!high || level > *high) {
            high = level;
            extremes.maxIndex = index;
        }
    }
    return extremes;
}

std::string LevelExtremesText(const LevelExtremes& extremes) {
    // Two ints of up to 11 characters and the fixed 11 characters need 34 bytes with the
    // terminator.
    char text[48];
    std::snprintf(text, sizeof text, "Pmin:%6d,Pmax:%6d", extremes.minIndex, extremes.maxIndex);
    return text;
}

std::string GetMinMaxFunction(CallContext context, const CallArgs& args) {
    const CallArgs& a = args;
    const GenioRequest request{"tmpminmax.txt", a[0], {"001format(8f12.3,4a4)", "081," + a[1]}};
    const std::optional<std::vector<std::string>> listing = context.runGenio(request);
    if (!listing) {
        return {};
    }
    return LevelExtremesText(FindLevelExtremes(*listing));
}

}  // namespace lark
