#pragma once
// The running processes, asked by executable name.

#include <string>
#include <string_view>
#include <vector>

namespace lark {

struct ProcessInfo {
    std::string executableName;  // file name of the executable, e.g. "acad.exe"
    std::string commandLine;     // the arguments joined by blanks
};

class ProcessTable {
  public:
    virtual ~ProcessTable() = default;
    // Every running process whose executable name equals `name` without regard to case,
    // in the order the system lists them.
    virtual std::vector<ProcessInfo> processesNamed(std::string_view name) = 0;
};

// The command line of the first running process named `name`; "" when none runs.
std::string ProcessCommandLine(ProcessTable& table, std::string_view name);

}  // namespace lark
