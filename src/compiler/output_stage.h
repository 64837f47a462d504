#pragma once
// The output's part of the compiler's state (the current output file, its path and its
// kind), for the files that write, flush and run the compiled text.

#include "compiler/compiler.h"

namespace lark {

struct OutputStage {
    static OutputChannel& of(Compiler& compiler) { return compiler.out_; }
    static const OutputChannel& of(const Compiler& compiler) { return compiler.out_; }
};

}  // namespace lark
