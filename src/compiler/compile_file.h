#pragma once
// Compiling one source file, macro module or labelled section line by line into the
// output channel.

#include <string>
#include <string_view>

#include "compiler/source_stream.h"

namespace lark {

class Compiler;

// Which part of a module a call compiles: the whole file, or for a repeated module the
// part before "repeat", the part between "repeat" and "endrepeat", or the part after it.
enum class CompileMode { Whole, Leading, Repeating, Trailing };

// entry: a path (absolute or relative, with or without extension) optionally followed by
// a label in square brackets, or a label alone (then callerPath is the file).
// params: the assignment list of the inserting line, applied again after each default.
void CompileFile(Compiler& compiler, std::string_view entry, const std::string& callerFolder,
                 const std::string& callerPath, std::string_view params, CompileMode mode);

// What a directive handler sees of the file being compiled.
struct OpenSource {
    std::string fullPath;
    std::string folder;  // handed to the modules it inserts
    SourceStream stream;
    std::string params;
    CompileMode mode = CompileMode::Whole;
};

}  // namespace lark
