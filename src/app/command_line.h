#pragma once

#include <string>

#include "foundation/command_line_boxes.h"

namespace lark {

// Exit codes of command-line mode.
enum ExitCode { kRunComplete = 0, kRunStopped = 1, kStartupFailed = 2 };

// Starts the program without a window and runs the entry; an empty entry prints the usage.
int RunCommandLine(const std::string& entry, const CommandLineBoxes& boxes = {});

}  // namespace lark
