#pragma once
// The process table of Windows, read through a Toolhelp snapshot.

#ifdef _WIN32

#include "foundation/process_table.h"

namespace lark {

class ToolhelpProcessTable : public ProcessTable {
  public:
    // The executable name is the snapshot's file name of the process; the command line is
    // the one the process was started with, "" when it may not be read. Processes in the
    // order of the snapshot.
    std::vector<ProcessInfo> processesNamed(std::string_view name) override;
};

}  // namespace lark

#endif
