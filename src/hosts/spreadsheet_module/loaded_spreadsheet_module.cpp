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
// needs no search path of its own.
std::vector<void*> OpenOfficeLibraries() {
    std::vector<void*> opened;
    for (const char* name : {"libuno_sal.so.3", "libuno_salhelpergcc3.so.3", "libuno_cppu.so.3",
                             "libuno_cppuhelpergcc3.so.3"}) {
        const std::string path = std::string(LARKSPIRE_OFFICE_PROGRAM_DIR) + "/" + name;
        if (void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
            opened.push_back(handle);
        }
    }
    return opened;
}

void CloseOfficeLibraries(const std::vector<void*>& opened) {
    for (auto library = opened.rbegin(); library != opened.rend(); ++library) {
        ::dlclose(*library);
    }
}

}  // namespace

std::shared_ptr<LoadedSpreadsheetModule> LoadedSpreadsheetModule::Open(std::string& error) {
    const std::lock_guard<std::mutex> lock(openMutex);
    if (std::shared_ptr<LoadedSpreadsheetModule> open = openModule.lock()) {
        return open;
    }
    std::vector<void*> officeLibraries = OpenOfficeLibraries();
    void* handle = OpenProgramModule(kSpreadsheetModule, error);
    if (handle == nullptr) {
        CloseOfficeLibraries(officeLibraries);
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
        CloseOfficeLibraries(officeLibraries);
        return nullptr;
    }
    std::shared_ptr<LoadedSpreadsheetModule> opened(
        new LoadedSpreadsheetModule(std::move(officeLibraries), handle, make, end));
    openModule = opened;
    return opened;
}

LoadedSpreadsheetModule::~LoadedSpreadsheetModule() {
    // A host made meanwhile opens the module again only once this one has ended.
    const std::lock_guard<std::mutex> lock(openMutex);
    end_();
    CloseProgramModule(handle_);
    CloseOfficeLibraries(officeLibraries_);
}

std::unique_ptr<SpreadsheetHost> LoadedSpreadsheetModule::makeHost(
    const std::string& connect, const std::string& codepage) const {
    return std::unique_ptr<SpreadsheetHost>(make_(connect.c_str(), codepage.c_str()));
}

}  // namespace lark
