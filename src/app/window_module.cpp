/*
 * Looks up the three entry points of the window module by name and hands them out as typed
 * function pointers; the Windows branch gives nothing.
 */
#include "app/window_module.h"

#ifdef _WIN32

namespace lark {

// A Windows build has no windows yet: they need Qt 6 for Windows.
std::optional<WindowModule> LoadWindowModule() {
    return std::nullopt;
}

}  // namespace lark

#else
#include <string>

#include "foundation/program_module.h"

namespace lark {

std::optional<WindowModule> LoadWindowModule() {
    // The static initialiser runs on the first call only, so a failed open is remembered as well
    // and not tried again.
    static void* const handle = [] {
        std::string error;
        return OpenProgramModule("larkspire-window.so", error);
    }();
    if (handle == nullptr) {
        return std::nullopt;
    }
    WindowModule module;
    module.runMainWindow =
        reinterpret_cast<RunMainWindowEntry>(ProgramModuleSymbol(handle, kRunMainWindowEntry));
    module.commandLineBoxes = reinterpret_cast<CommandLineBoxesEntry>(
        ProgramModuleSymbol(handle, kCommandLineBoxesEntry));
    module.exportDrawing =
        reinterpret_cast<ExportDrawingEntry>(ProgramModuleSymbol(handle, kExportDrawingEntry));
    // All three or nothing: a caller that gets a module need not test its pointers.
    if (module.runMainWindow == nullptr || module.commandLineBoxes == nullptr ||
        module.exportDrawing == nullptr) {
        return std::nullopt;
    }
    return module;
}

}  // namespace lark

#endif
