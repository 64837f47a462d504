#pragma once
// Running the entries of a run list one after the other.

#include <functional>
#include <string>
#include <vector>

namespace lark {

class Compiler;

// Starts the run list at the compiler's target (the engine's run deletes the combined
// saved file), then compiles and runs each entry in order and stops at the first one that
// fails. `onEntry` is told the index of each entry before it runs.
// Returns the index of the entry that stopped the run, or -1 when all ran.
int RunEntries(Compiler& compiler, const std::vector<std::string>& entries,
               const std::function<void(size_t)>& onEntry = {});

// The idle state after a run: no failure, the variables compacted, status "ready".
void SetReady(Compiler& compiler);

}  // namespace lark
