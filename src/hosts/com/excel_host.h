#pragma once
// The spreadsheet host on Windows: the Excel the user runs ("Excel.Application"), reached
// through its automation interface by late binding.

#ifdef _WIN32

#include <chrono>
#include <memory>

#include "hosts/spreadsheet_host.h"

namespace lark::com {

struct ExcelState;

class ExcelSpreadsheetHost : public SpreadsheetHost {
  public:
    // `codePage`: the number of the core's code page; `busyLimit`: how long a call the
    // application rejects as busy is tried again.
    ExcelSpreadsheetHost(unsigned codePage, std::chrono::milliseconds busyLimit);
    ~ExcelSpreadsheetHost() override;

    bool available() const override { return true; }
    bool attach() override;
    std::unique_ptr<SpreadsheetWorkbook> bindWorkbook(const std::string& path) override;
    std::unique_ptr<SpreadsheetWorkbook> activeWorkbook() override;
    std::optional<MacroResult> runMacro(const MacroName& name,
                                        const std::vector<MacroArgument>& arguments) override;
    SpreadsheetError lastError() const override;

  private:
    std::shared_ptr<ExcelState> state_;
};

// The text Excel's Run takes for a macro: "Book.xla!Module.Macro" for a macro of a
// library, "Module.Macro" for one of the user's own (the library "Standard").
std::string ExcelMacroText(const MacroName& name);

}  // namespace lark::com

#endif
