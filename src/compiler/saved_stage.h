#pragma once
// The saved copies' part of the compiler's state (the entry being compiled, its separate
// file, the last lines saved), for the files that save the compiled text.

#include "compiler/compiler.h"

namespace lark {

struct SavedStage {
    static SavedFiles& of(Compiler& compiler) { return compiler.saved_; }
    static const SavedFiles& of(const Compiler& compiler) { return compiler.saved_; }
};

}  // namespace lark
