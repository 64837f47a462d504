#pragma once
// The trace of a compile (--trace): each file opened with where it was looked for, each
// section entered, each repeat with its count, each MX piece run with its lines and time.
// It goes to whoever set CompilerUi::trace; without one nothing is made.

#include <string>
#include <string_view>

namespace lark {

class Compiler;
struct ResolvedEntry;

bool Tracing(const Compiler& compiler);

void TraceLine(const Compiler& compiler, const std::string& line);

// The file `entry` led to, the places looked in before it, and the section entered.
void TraceOpened(Compiler& compiler, std::string_view entry, const std::string& callerFolder,
                 const ResolvedEntry& resolved);

}  // namespace lark
