#pragma once
// The program folder: where Larkspire.ini, the language files and registry.ini live.

#include <string>

namespace lark {

// LARKSPIRE_HOME when it is set and not empty, otherwise the folder of the running
// executable; never with a trailing separator.
std::string ProgramFolder();

// The folder of the running executable; "" when it cannot be read.
std::string ExecutableFolder();

}  // namespace lark
