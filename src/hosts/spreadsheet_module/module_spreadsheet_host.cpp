#include "hosts/spreadsheet_module/module_spreadsheet_host.h"

#include "hosts/spreadsheet_factory.h"
#include "hosts/spreadsheet_module/module_handles.h"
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

}  // namespace

ModuleSpreadsheetHost::ModuleSpreadsheetHost(std::string connect, std::string codepage)
    : connect_(std::move(connect)), codepage_(std::move(codepage)) {}

SpreadsheetHost& ModuleSpreadsheetHost::host() const {
    if (!host_) {
        std::string error;
        module_ = LoadedSpreadsheetModule::Open(error);
        if (module_) {
            host_ = module_->makeHost(connect_, codepage_);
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
    std::unique_ptr<SpreadsheetWorkbook> workbook = host().bindWorkbook(path);
    return HeldWorkbook(module_, std::move(workbook));
}

std::unique_ptr<SpreadsheetWorkbook> ModuleSpreadsheetHost::activeWorkbook() {
    std::unique_ptr<SpreadsheetWorkbook> workbook = host().activeWorkbook();
    return HeldWorkbook(module_, std::move(workbook));
}

std::optional<MacroResult> ModuleSpreadsheetHost::runMacro(
    const MacroName& name, const std::vector<MacroArgument>& arguments) {
    return host().runMacro(name, arguments);
}

SpreadsheetError ModuleSpreadsheetHost::lastError() const {
    return host_ ? host_->lastError() : SpreadsheetError{};
}

std::unique_ptr<SpreadsheetHost> MakeSpreadsheetHost(const SpreadsheetSettings& settings) {
    // Excel is driven on Windows only.
    if (settings.host != kCalcSpreadsheet) {
        return std::make_unique<UnavailableSpreadsheetHost>(settings.host);
    }
    return std::make_unique<ModuleSpreadsheetHost>(settings.connect, settings.codepage);
}

}  // namespace lark
