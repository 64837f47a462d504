#pragma once
// The variables' part of the compiler's state (the table, the presets, the evaluator's
// counters), for the files that assign, read and forget variables.

#include "compiler/compiler.h"

namespace lark {

struct VariableStage {
    static Variables& of(Compiler& compiler) { return compiler.variables_; }
    static const Variables& of(const Compiler& compiler) { return compiler.variables_; }
};

}  // namespace lark
