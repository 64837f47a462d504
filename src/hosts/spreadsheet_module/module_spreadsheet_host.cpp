#include "hosts/spreadsheet_module/module_spreadsheet_host.h"

#include "foundation/program_module.h"
#include "hosts/spreadsheet_factory.h"
#include "hosts/spreadsheet_module/spreadsheet_module.h"
#include "hosts/unavailable_spreadsheet.h"

namespace lark {

namespace {

// Where the module could not be loaded: every call fails, and the error says why.
class UnloadedSpreadsheetHost : public UnavailableSpreadsheetHost {
  public:
    explicit UnloadedSpreadsheetHost(std::string reason) : reason_(std::move(reason)) {}
    SpreadsheetError lastError() const override {
        return {SpreadsheetError::Kind::Failed, reason_};
    }

  private:
    std::string reason_;
};

// The module is loaded once for the whole run and stays loaded: the hosts, workbooks and
// sheets it made may live until the end.
MakeSpreadsheetHostEntry ModuleEntry(std::string& error) {
    static std::string loadError;
    static const MakeSpreadsheetHostEntry entry = [] {
        void* module = OpenProgramModule(kSpreadsheetModule, loadError);
        const auto found = reinterpret_cast<MakeSpreadsheetHostEntry>(
            ProgramModuleSymbol(module, kMakeSpreadsheetHostEntry));
        if (module != nullptr && found == nullptr) {
            loadError = std::string(kSpreadsheetModule) + " has no " + kMakeSpreadsheetHostEntry;
        }
        return found;
    }();
    error = loadError;
    return entry;
}

}  // namespace

ModuleSpreadsheetHost::ModuleSpreadsheetHost(std::string connect, std::string codepage)
    : connect_(std::move(connect)), codepage_(std::move(codepage)) {}

SpreadsheetHost& ModuleSpreadsheetHost::host() const {
    if (!host_) {
        std::string error;
        if (const MakeSpreadsheetHostEntry make = ModuleEntry(error)) {
            host_.reset(make(connect_.c_str(), codepage_.c_str()));
        } else {
            host_ = std::make_unique<UnloadedSpreadsheetHost>(error);
        }
    }
    return *host_;
}

bool ModuleSpreadsheetHost::available() const {
    return host().available();
}

bool ModuleSpreadsheetHost::attach() {
    return host().attach();
}

std::unique_ptr<SpreadsheetWorkbook> ModuleSpreadsheetHost::bindWorkbook(const std::string& path) {
    return host().bindWorkbook(path);
}

std::unique_ptr<SpreadsheetWorkbook> ModuleSpreadsheetHost::activeWorkbook() {
    return host().activeWorkbook();
}

std::optional<MacroResult> ModuleSpreadsheetHost::runMacro(
    const MacroName& name, const std::vector<MacroArgument>& arguments) {
    return host().runMacro(name, arguments);
}

SpreadsheetError ModuleSpreadsheetHost::lastError() const {
    return host_ ? host_->lastError() : SpreadsheetError{};
}

std::unique_ptr<SpreadsheetHost> MakeSpreadsheetHost(const std::string& connect,
                                                     const std::string& codepage) {
    return std::make_unique<ModuleSpreadsheetHost>(connect, codepage);
}

}  // namespace lark
