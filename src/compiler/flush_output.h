#pragma once
// Ending the current piece of output and handing it to the program that consumes it.

namespace lark {

class Compiler;

// MX input goes to the run's target (and a new framed piece begins), so does a script or
// key-in block (see PlayBlock); a print file is left as it is. The same
// file is then open again, empty, for what follows.
void FlushOutput(Compiler& compiler);

// What the run's target does with a complete script or key-in block (see run_target.h):
// the engine's run plays it in the attached AutoCAD or MicroStation, a preview drops it.
// Either way the block's file is open again, empty, afterwards.
void PlayBlock(Compiler& compiler);
void DropBlock(Compiler& compiler);

}  // namespace lark
