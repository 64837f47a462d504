#pragma once
// The process table of Linux, read from /proc.

#include "foundation/process_table.h"

namespace lark {

class ProcProcessTable : public ProcessTable {
  public:
    // The executable name is the file name of a process's first argument (its short name
    // when it has no arguments, as kernel threads do); the command line is the arguments
    // joined by blanks. Processes in ascending order of their id; those that end while
    // the table is read, or that may not be read, are left out.
    std::vector<ProcessInfo> processesNamed(std::string_view name) override;
};

}  // namespace lark
