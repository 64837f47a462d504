#pragma once
// Compiling and running one run-list entry, and running a compiled piece.

#include <string_view>

namespace lark {

class Compiler;

// Compiles the entry (a source path, optionally followed by a blank and a label in square
// brackets) into tmpinput.txt framed by the flag-model lines, and runs it. The outcome is
// in compiler.status().stopRun and compiler.status().runMessage.
void ApplyOneFile(Compiler& compiler, std::string_view entry);

// Hands the closed output to the run's target (see run_target.h).
void RunCompiledOutput(Compiler& compiler);

// What the engine's run does with it: saves it into the combined and separate files when
// the toggles are on, then has the engine run it unless the compile stopped or there is
// nothing to run.
void RunPieceInEngine(Compiler& compiler);

}  // namespace lark
