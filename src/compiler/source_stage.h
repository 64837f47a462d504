#pragma once
// The reader's part of the compiler's state (the chain of open files), for the files of
// the reading stage.

#include "compiler/compiler.h"

namespace lark {

struct SourceStage {
    static SourceStack& of(Compiler& compiler) { return compiler.sources_; }
    static const SourceStack& of(const Compiler& compiler) { return compiler.sources_; }
};

}  // namespace lark
