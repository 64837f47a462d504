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

// The current output could not be written: the compile fails with the system's reason
// (`plain`: without the source position, for failures of no source line). An MX input
// file is closed and removed, since it holds only part of its piece and, on a full disk,
// would keep the disk full for the next run.
void FailOutputWrite(Compiler& compiler, bool plain = false);

// True when the current output is the MX input (tmpinput.txt).
bool OutputIsMxInput(const Compiler& compiler);

}  // namespace lark
