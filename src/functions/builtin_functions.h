#pragma once
// The vocabulary of built-in functions, registered into a compiler's function table.

#include <string>

#include "compiler/call_args.h"

namespace lark {

class FunctionTable;

// Registers every function name in the order the dispatcher tests them: the functions
// built here with their bodies, the names of functions still to come with a body that
// stops the compile with a message (a later registration of the name replaces it).
void RegisterBuiltinFunctions(FunctionTable& table);

// The body of a known name whose function is not built yet.
std::string NotYetAvailable(Compiler& compiler, const CallArgs& args);

}  // namespace lark
