#pragma once
// The program's modules: shared objects of its own (the windows, the spreadsheet host) that
// it opens with dlopen only when it needs them, so that a start which needs neither loads
// neither Qt nor the office's libraries. A module lies beside the executable (a build
// tree) or in ../lib/larkspire/modules of an installed tree; on Windows they are DLLs in the
// program folder, opened with LoadLibraryW.

#include <string>

namespace lark {

// The module's handle, or nullptr with `error` saying why (no such file, or what the
// loader said). A module keeps its own copy of what it links (RTLD_LOCAL).
void* OpenProgramModule(const std::string& fileName, std::string& error);
// The address of a symbol of an opened module; nullptr when it has none.
void* ProgramModuleSymbol(void* module, const char* name);
// Closes an opened module (nothing for nullptr). Nothing the module made, no function or
// object of it, may be used afterwards.
void CloseProgramModule(void* module);

}  // namespace lark
