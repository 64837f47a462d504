#include "app/window_module.h"

#ifdef _WIN32

namespace lark {

// A Windows build has no windows yet: they need Qt 6 for Windows.
std::optional<WindowModule> LoadWindowModule() {
    return std::nullopt;
}

}  // namespace lark

#else
#include <dlfcn.h>

#include <filesystem>
#include <string>

namespace lark {

namespace {

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

void* OpenModule() {
    const std::filesystem::path folder = ExecutableFolder();
    for (const std::filesystem::path& candidate :
         {folder / "larkspire-window.so",
          folder / ".." / "lib" / "larkspire" / "larkspire-window.so"}) {
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) {
            // The module's own copy of the core stays its own: RTLD_LOCAL, and it binds its
            // symbols to itself (linked -Bsymbolic).
            if (void* handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL)) {
                return handle;
            }
        }
    }
    return nullptr;
}

}  // namespace

std::optional<WindowModule> LoadWindowModule() {
    static void* const handle = OpenModule();
    if (handle == nullptr) {
        return std::nullopt;
    }
    WindowModule module;
    module.runMainWindow = reinterpret_cast<RunMainWindowEntry>(dlsym(handle, kRunMainWindowEntry));
    module.commandLineBoxes =
        reinterpret_cast<CommandLineBoxesEntry>(dlsym(handle, kCommandLineBoxesEntry));
    module.exportDrawing = reinterpret_cast<ExportDrawingEntry>(dlsym(handle, kExportDrawingEntry));
    if (module.runMainWindow == nullptr || module.commandLineBoxes == nullptr ||
        module.exportDrawing == nullptr) {
        return std::nullopt;
    }
    return module;
}

}  // namespace lark

#endif
