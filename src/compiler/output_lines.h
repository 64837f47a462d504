#pragma once
// Writing compiled lines to the current output.

#include <string_view>

namespace lark {

class Compiler;

// Writes an ordinary line. A blank line reaches only print files and AutoCAD scripts,
// never the MX input. A failed write fails the compile.
void WriteCompiledLine(Compiler& compiler, std::string_view line);

// A note for the user: three blanks and the text. Never taken as a directive.
void WriteNote(Compiler& compiler, std::string_view text);

// True when the current output is the MX input (tmpinput.txt).
bool OutputIsMxInput(const Compiler& compiler);

}  // namespace lark
