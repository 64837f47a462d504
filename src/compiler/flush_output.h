#pragma once
// Ending the current piece of output and handing it to the program that consumes it.

namespace lark {

class Compiler;

// MX input goes to the engine (and a new framed piece begins), an AutoCAD script to the
// attached AutoCAD, a key-in file to MicroStation; a print file is left as it is. The same
// file is then open again, empty, for what follows.
void FlushOutput(Compiler& compiler);

}  // namespace lark
