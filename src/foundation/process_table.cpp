/*
 * Reduces a process query to one command line: the first match in the table's order.
 */
#include "foundation/process_table.h"

namespace lark {

std::string ProcessCommandLine(ProcessTable& table, std::string_view name) {
    const std::vector<ProcessInfo> processes = table.processesNamed(name);
    return processes.empty() ? "" : processes.front().commandLine;
}

}  // namespace lark
