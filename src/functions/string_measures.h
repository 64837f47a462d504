#pragma once
// The distance between two string points and the length of a string, read through the
// MX data-access objects after the output compiled so far has run.

#include <string>
#include <string_view>

#include "compiler/call_args.h"
#include "compiler/call_context.h"

namespace lark {

// getdist(model1, string1, p1, model2, string2, p2 [, mode]) and getdistance: the plan
// distance, the slope distance when mode begins with "slop". A negative p counts from the
// end (-1 the last point). Codes instead of a distance: -11 / -21 no such model, -12 / -22
// no such string, -13 / -23 no such point (p 0 included) for the first / second point.
std::string GetDistFunction(CallContext context, const CallArgs& args);

// getlength(model, string [, mode]): the length along the string, in plan when mode is
// "plan"; a segment that starts at a discontinuous point counts nothing.
std::string GetLengthFunction(CallContext context, const CallArgs& args);

}  // namespace lark
