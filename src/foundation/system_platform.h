#pragma once
// The platform pieces of the machine the program runs on: the registry, the process
// table and the program launcher of Windows there, their stand-ins elsewhere.

#include <memory>
#include <string>

#include "foundation/process_table.h"
#include "foundation/program_launcher.h"
#include "foundation/registry.h"

namespace lark {

// On Windows the system registry; elsewhere registry.ini in the configuration folder.
std::unique_ptr<Registry> MakeSystemRegistry(const std::string& configDir);
// On Windows a Toolhelp snapshot; elsewhere /proc.
std::unique_ptr<ProcessTable> MakeSystemProcessTable();
// On Windows CreateProcessW; elsewhere posix_spawnp.
std::unique_ptr<ProgramLauncher> MakeSystemLauncher();

}  // namespace lark
