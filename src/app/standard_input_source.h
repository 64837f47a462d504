#pragma once
// The source of the entry "-": its lines read from standard input, handed to the compile
// as the file stdin.lkf of the project's inputs folder, so that its inserts are searched
// for where a source of the project's own would look for them.

#include <string>

namespace lark {

class Compiler;

// The file name the source read from standard input goes by.
inline constexpr const char* kStandardInputSourceName = "stdin.lkf";

// Reads standard input to its end and gives the compiler its lines as the file stdin.lkf
// of the inputs folder of `projectDir`. The entry to run; "" when standard input could not
// be read, and then `why` says so.
std::string ProvideStandardInputSource(Compiler& compiler, const std::string& projectDir,
                                       std::string& why);

}  // namespace lark
