#pragma once
// getminmax(model, string): the points of lowest and highest level, read from a GENIO
// listing that the engine writes for the string.

#include <string>
#include <string_view>
#include <vector>

#include "compiler/call_args.h"
#include "compiler/call_context.h"

namespace lark {

// "Pmin:" and ",Pmax:" each followed by a point index right-aligned in six characters.
std::string GetMinMaxFunction(CallContext context, const CallArgs& args);

struct LevelExtremes {
    int minIndex = 0;  // from 1; 0 when no point has a level
    int maxIndex = 0;
};

// The extremes of the last string of the listing. Levels (the third 12-character column)
// are compared in single precision and ties keep the earlier point. A level of -998 or
// below is a point without a level, never an extreme.
LevelExtremes FindLevelExtremes(const std::vector<std::string>& listing);

std::string LevelExtremesText(const LevelExtremes& extremes);

}  // namespace lark
