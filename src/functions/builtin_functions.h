#pragma once
// The vocabulary of built-in functions, registered into a compiler's function table.

namespace lark {

class FunctionTable;

// Registers the functions of this layer in the order the dispatcher tests them. The
// functions of higher layers (pls) register themselves after them.
void RegisterBuiltinFunctions(FunctionTable& table);

}  // namespace lark
