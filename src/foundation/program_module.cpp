#include "foundation/program_module.h"

#ifdef _WIN32
#include <windows.h>

#include "foundation/program_folder.h"
#include "foundation/windows_text.h"

namespace lark {

// A Windows program keeps its modules (DLLs) beside the executable, in the program folder.
void* OpenProgramModule(const std::string& fileName, std::string& error) {
    const std::string folder = ExecutableFolder();
    const std::string path = folder + "\\" + fileName;
    if (::GetFileAttributesW(WideFromAnsi(path).c_str()) == INVALID_FILE_ATTRIBUTES) {
        error = fileName + " is not in " + folder;
        return nullptr;
    }
    // The full path, so that no other folder of the search order is asked; the module's
    // own imports are system DLLs only.
    if (HMODULE module = ::LoadLibraryW(WideFromAnsi(path).c_str())) {
        return reinterpret_cast<void*>(module);
    }
    error = path + " cannot be loaded (error " + std::to_string(::GetLastError()) + ")";
    return nullptr;
}

void* ProgramModuleSymbol(void* module, const char* name) {
    if (module == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(module), name));
}

void CloseProgramModule(void*) {}

}  // namespace lark

#else
#include <dlfcn.h>

#include <filesystem>

namespace lark {

namespace {

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

}  // namespace

void* OpenProgramModule(const std::string& fileName, std::string& error) {
    const std::filesystem::path folder = ExecutableFolder();
    const std::filesystem::path installed =
        (folder / ".." / "lib" / "larkspire" / "modules").lexically_normal();
    error = fileName + " is neither in " + folder.string() + " nor in " + installed.string();
    for (const std::filesystem::path& candidate : {folder / fileName, installed / fileName}) {
        std::error_code missing;
        if (!std::filesystem::is_regular_file(candidate, missing)) {
            continue;
        }
        // The module binds its symbols to itself (linked -Bsymbolic) and keeps them to itself.
        if (void* handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            return handle;
        }
        const char* reason = dlerror();
        error = reason != nullptr ? reason : candidate.string() + " cannot be loaded";
    }
    return nullptr;
}

void* ProgramModuleSymbol(void* module, const char* name) {
    return module != nullptr ? dlsym(module, name) : nullptr;
}

void CloseProgramModule(void* module) {
    if (module != nullptr) {
        dlclose(module);
    }
}

}  // namespace lark

#endif
