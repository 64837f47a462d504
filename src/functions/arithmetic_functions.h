#pragma once
// The arithmetic functions abs, int, sqr, sgn, exp, sin, cos, tan, atn, ln and lg of one
// number. An argument that is no number, or a result that is no finite number (ln of 0 or
// of a negative number, exp of a large one), fails the call; sqr of a negative number is 0.

#include <string>
#include <string_view>

namespace lark {

class Compiler;

// The function `name` (one of the eleven) of argument 1.
std::string ArithmeticFunction(Compiler& compiler, std::string_view name);

}  // namespace lark
