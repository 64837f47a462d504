#pragma once
// The arithmetic functions abs, int, sqr, sgn, exp, sin, cos, tan, atn, ln and lg of one
// number. An argument that is no number, or a result that is no finite number (ln of 0 or
// of a negative number, exp of a large one), fails the call; sqr of a negative number is 0.

#include <string>

#include "compiler/call_args.h"

namespace lark {

// The function args.name (one of the eleven, in any case) of argument 1.
std::string ArithmeticFunction(CallContext context, const CallArgs& args);

}  // namespace lark
