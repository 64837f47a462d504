#pragma once
// The text functions len, replace, find, left, right, mid and char. Positions and lengths
// count bytes, one byte a character of the code page. Each sets compiler.gI to the number
// of arguments its failure message shows; a count or position that is no whole number of
// the 16-bit range, or out of range, fails the call.

#include <string>
#include <string_view>

namespace lark {

class Compiler;

std::string LenFunction(Compiler& compiler, std::string_view name);
std::string ReplaceFunction(Compiler& compiler, std::string_view name);
// find(s, t) the first position of t in s; find(s, t, -1) the last; 0 when absent (also for
// an empty t); the empty text for any other third argument that is a number.
std::string FindFunction(Compiler& compiler, std::string_view name);
std::string LeftFunction(Compiler& compiler, std::string_view name);
std::string RightFunction(Compiler& compiler, std::string_view name);
// mid(s, n, m) m characters from position n; mid(s, n) the one character at n.
std::string MidFunction(Compiler& compiler, std::string_view name);

}  // namespace lark
