#include "app/window_module.h"

#include <string>

#include "foundation/program_module.h"

namespace lark {

namespace {

#ifdef _WIN32
constexpr const char* kWindowModuleFile = "larkspire-window.dll";
#else
constexpr const char* kWindowModuleFile = "larkspire-window.so";
#endif

}  // namespace

std::optional<WindowModule> LoadWindowModule() {
    static void* const handle = [] {
        std::string error;
        return OpenProgramModule(kWindowModuleFile, error);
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
    if (module.runMainWindow == nullptr || module.commandLineBoxes == nullptr ||
        module.exportDrawing == nullptr) {
        return std::nullopt;
    }
    return module;
}

}  // namespace lark
