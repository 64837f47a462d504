#pragma once
// The text functions len, replace, find, left, right, mid and char. Positions and lengths
// count bytes, one byte a character of the code page. A count or position that is no
// whole number of the 16-bit range, or out of range, fails the call; the failure shows as
// many arguments as the form of the call has (len 1; find, left, right and two-argument mid
// 2; replace, reverse find and three-argument mid 3).

#include <string>

#include "compiler/call_args.h"

namespace lark {

std::string LenFunction(CallContext context, const CallArgs& args);
std::string ReplaceFunction(CallContext context, const CallArgs& args);
// find(s, t) the first position of t in s; find(s, t, -1) the last; 0 when absent (also for
// an empty t); the empty text for any other third argument that is a number.
std::string FindFunction(CallContext context, const CallArgs& args);
std::string LeftFunction(CallContext context, const CallArgs& args);
std::string RightFunction(CallContext context, const CallArgs& args);
// mid(s, n, m) m characters from position n; mid(s, n) the one character at n.
std::string MidFunction(CallContext context, const CallArgs& args);

}  // namespace lark
