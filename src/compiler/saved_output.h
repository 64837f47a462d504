#pragma once
// The saved copies of the compiled text: one combined file for the whole run and one
// separate file per entry.

#include <string>

namespace lark {

class Compiler;

// Appends the closed output (without the flag-model lines) to the saved files whose
// toggles are on. A repeated note line is saved once. False when a saved file cannot be
// written; the compile has then failed.
//
// While a piece is copied a saved file goes by its name with kSavedPartSuffix after it,
// and takes its own name back when the piece is whole in it: a run killed half-way
// through a copy leaves "compiled_main.inp.part", never a "compiled_main.inp" that ends on
// a whole line and looks complete.
bool SaveCompiledOutput(Compiler& compiler);

inline constexpr const char* kSavedPartSuffix = ".part";

// Deletes a saved file and a part of it that a killed run left: the start of a run. One
// that cannot be deleted is appended to.
void DeleteSavedFile(const std::string& path);

}  // namespace lark
