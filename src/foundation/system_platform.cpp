/*
 * Decides at compile time which class stands behind each platform interface, so callers hold only
 * the interface and own the object through its pointer. Both branches define the same three
 * functions; one added to a branch needs its counterpart in the other.
 */
#include "foundation/system_platform.h"

#include "foundation/path_separator.h"

#ifdef _WIN32
#include "foundation/create_process_launcher.h"
#include "foundation/toolhelp_process_table.h"
#include "foundation/windows_registry.h"
#else
#include "foundation/ini_registry.h"
#include "foundation/proc_process_table.h"
#endif

namespace lark {

#ifdef _WIN32
// The folder goes unnamed because WindowsRegistry takes no file; the parameter keeps the signature
// equal on both platforms.
std::unique_ptr<Registry> MakeSystemRegistry(const std::string&) {
    return std::make_unique<WindowsRegistry>();
}

std::unique_ptr<ProcessTable> MakeSystemProcessTable() {
    return std::make_unique<ToolhelpProcessTable>();
}

std::unique_ptr<ProgramLauncher> MakeSystemLauncher() {
    return std::make_unique<CreateProcessLauncher>();
}
#else
std::unique_ptr<Registry> MakeSystemRegistry(const std::string& configDir) {
    return std::make_unique<IniRegistry>(InFolder(configDir, "registry.ini"));
}

std::unique_ptr<ProcessTable> MakeSystemProcessTable() {
    return std::make_unique<ProcProcessTable>();
}

std::unique_ptr<ProgramLauncher> MakeSystemLauncher() {
    return std::make_unique<SpawnProgramLauncher>();
}
#endif

}  // namespace lark
