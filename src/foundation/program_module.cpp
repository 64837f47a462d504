#include "foundation/program_module.h"

#ifdef _WIN32

namespace lark {

// A Windows build has no modules: neither the windows nor the office are built there.
void* OpenProgramModule(const std::string& fileName, std::string& error) {
    error = fileName + ": there are no modules in a Windows build";
    return nullptr;
}

void* ProgramModuleSymbol(void*, const char*) {
    return nullptr;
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
        (folder / ".." / "lib" / "larkspire").lexically_normal();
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
