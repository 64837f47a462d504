#pragma once
// The spreadsheet module while it is open. The hosts, workbooks and sheets it made each
// hold it: when the last of them is gone, the module ends its part of the office's runtime
// (each connection has ended with its host; the module's component context ends last) and
// is closed. The program thus leaves the office in order before it exits, with none of the
// office's threads running. A later host opens the module again.

#include <memory>
#include <string>
#include <vector>

#include "hosts/spreadsheet_host.h"
#include "hosts/spreadsheet_module/spreadsheet_module.h"

namespace lark {

class LoadedSpreadsheetModule {
  public:
    // The open module (the one already open, else opened now); nullptr with `error` saying
    // why it cannot be loaded.
    static std::shared_ptr<LoadedSpreadsheetModule> Open(std::string& error);

    LoadedSpreadsheetModule(const LoadedSpreadsheetModule&) = delete;
    LoadedSpreadsheetModule& operator=(const LoadedSpreadsheetModule&) = delete;
    ~LoadedSpreadsheetModule();

    // A new host of the module; whoever holds it holds the module too.
    std::unique_ptr<SpreadsheetHost> makeHost(const std::string& connect,
                                              const std::string& codepage) const;

  private:
    LoadedSpreadsheetModule(MakeSpreadsheetHostEntry make, EndSpreadsheetModuleEntry end)
        : make_(make), end_(end) {}

    MakeSpreadsheetHostEntry make_;
    EndSpreadsheetModuleEntry end_;
};

}  // namespace lark
