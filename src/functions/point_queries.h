#pragma once
// The point and record queries getdata, getchain and getpoint. Each runs the output
// compiled so far first, so the engine's models reflect every line above the call; the
// values of the point asked about stay in the compiler's query results.
//
// Point index rule: p of 1 or more is the p-th point; 0 is the last point and a negative p
// counts back from the end (-1 the last, -2 the one before it).

#include <string>
#include <string_view>

#include "compiler/call_args.h"
#include "compiler/call_context.h"

namespace lark {

// getdata(n, kind, k): field k (1 to 16) of record n of the string asked about last, a
// text field when kind begins with "txt", a number otherwise.
std::string GetDataFunction(CallContext context, const CallArgs& args);
// getchain(model, string, p): the chainage of point p.
std::string GetChainFunction(CallContext context, const CallArgs& args);
// getpoint(model, string, p, kind, k): text field k ("txt...") or number field k
// ("num...") of point p; with p empty or 0 the number of points. A point or string that
// cannot be found gives 0 and a note line in the output.
std::string GetPointFunction(CallContext context, const CallArgs& args);

}  // namespace lark
