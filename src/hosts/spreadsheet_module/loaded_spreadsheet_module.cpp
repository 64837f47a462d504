#include "hosts/spreadsheet_module/loaded_spreadsheet_module.h"

#include <dlfcn.h>

#include <mutex>

#include "foundation/program_module.h"

namespace lark {

namespace {

std::mutex openMutex;
std::weak_ptr<LoadedSpreadsheetModule> openModule;

// The office's UNO libraries, opened by their paths in the office's program folder before
// the module that needs them. The office's packages link the system's library folder to
// them, but they find the office's own libraries they need beside themselves ($ORIGIN),
// which works only when they are opened from there; the module then finds them open and
// needs no search path of its own. They stay open for the rest of the process, as the UNO
// runtime keeps its type descriptions for the life of the process: closed, they would
// leave that memory to code no longer mapped.
void OpenOfficeLibrariesOnce() {
    static std::once_flag opened;
    std::call_once(opened, [] {
        for (const char* name : {"libuno_sal.so.3", "libuno_salhelpergcc3.so.3", "libuno_cppu.so.3",
                                 "libuno_cppuhelpergcc3.so.3"}) {
            const std::string path = std::string(LARKSPIRE_OFFICE_PROGRAM_DIR) + "/" + name;
            ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        }
    });
}

}  // namespace

std::shared_ptr<LoadedSpreadsheetModule> LoadedSpreadsheetModule::Open(std::string& error) {
    const std::lock_guard<std::mutex> lock(openMutex);
    if (std::shared_ptr<LoadedSpreadsheetModule> open = openModule.lock()) {
        return open;
    }
    OpenOfficeLibrariesOnce();
    void* handle = OpenProgramModule(kSpreadsheetModule, error);
    if (handle == nullptr) {
        return nullptr;
    }
    const auto make = reinterpret_cast<MakeSpreadsheetHostEntry>(
        ProgramModuleSymbol(handle, kMakeSpreadsheetHostEntry));
    const auto end = reinterpret_cast<EndSpreadsheetModuleEntry>(
        ProgramModuleSymbol(handle, kEndSpreadsheetModuleEntry));
    if (make == nullptr || end == nullptr) {
        error = std::string(kSpreadsheetModule) + " has no " +
                (make == nullptr ? kMakeSpreadsheetHostEntry : kEndSpreadsheetModuleEntry);
        CloseProgramModule(handle);
        return nullptr;
    }
    std::shared_ptr<LoadedSpreadsheetModule> opened(new LoadedSpreadsheetModule(make, end));
    openModule = opened;
    return opened;
}

LoadedSpreadsheetModule::~LoadedSpreadsheetModule() {
    // A host made meanwhile opens the module again only once this one has ended.
    const std::lock_guard<std::mutex> lock(openMutex);
    end_();
    // The module stays mapped: the office's runtime keeps what the module made with it
    // (type descriptions, bridges) for the life of the process, and a later Open finds it
    // loaded.
}

std::unique_ptr<SpreadsheetHost> LoadedSpreadsheetModule::makeHost(
    const std::string& connect, const std::string& codepage) const {
    return std::unique_ptr<SpreadsheetHost>(make_(connect.c_str(), codepage.c_str()));
}

}  // namespace lark
