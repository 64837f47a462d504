#pragma once
// The saved copies of the compiled text: one combined file for the whole run and one
// separate file per entry.

namespace lark {

class Compiler;

// Appends the closed output (without the flag-model lines) to the saved files whose
// toggles are on. A repeated note line is saved once. False when a saved file cannot be
// written; the compile has then failed.
bool SaveCompiledOutput(Compiler& compiler);

}  // namespace lark
