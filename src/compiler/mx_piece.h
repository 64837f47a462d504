#pragma once
// Having the engine run MX lines now, whatever the current output is.

#include <string>
#include <vector>

namespace lark {

class Compiler;

// When the output is the MX input, the lines are written into it and the piece is run with
// the lines compiled above them. Inside a script, key-in or print block they go into a
// framed MX piece of their own, which runs at once; the block then goes on where it was.
// Fails the compile when the engine breaks the piece off.
void RunMxLinesNow(Compiler& compiler, const std::vector<std::string>& lines);

}  // namespace lark
