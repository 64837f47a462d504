#pragma once
// The insert directive: a macro module (or a section) compiled in place with parameters.

#include "compiler/directives.h"

namespace lark {

LineResult InsertModule(Compiler& compiler, OpenSource& source, const LineFields& fields);

}  // namespace lark
