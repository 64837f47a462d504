#include "hosts/spreadsheet_module/loaded_spreadsheet_module.h"

#include <mutex>

#include "foundation/program_module.h"

namespace lark {

namespace {

std::mutex openMutex;
std::weak_ptr<LoadedSpreadsheetModule> openModule;

}  // namespace

std::shared_ptr<LoadedSpreadsheetModule> LoadedSpreadsheetModule::Open(std::string& error) {
    const std::lock_guard<std::mutex> lock(openMutex);
    if (std::shared_ptr<LoadedSpreadsheetModule> open = openModule.lock()) {
        return open;
    }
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
    std::shared_ptr<LoadedSpreadsheetModule> opened(new LoadedSpreadsheetModule(handle, make, end));
    openModule = opened;
    return opened;
}

LoadedSpreadsheetModule::~LoadedSpreadsheetModule() {
    // A host made meanwhile opens the module again only once this one has ended.
    const std::lock_guard<std::mutex> lock(openMutex);
    end_();
    CloseProgramModule(handle_);
}

std::unique_ptr<SpreadsheetHost> LoadedSpreadsheetModule::makeHost(
    const std::string& connect, const std::string& codepage) const {
    return std::unique_ptr<SpreadsheetHost>(make_(connect.c_str(), codepage.c_str()));
}

}  // namespace lark
