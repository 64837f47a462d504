#pragma once

#include <string>

#include "foundation/command_line_boxes.h"

namespace lark {

// Exit codes of command-line mode.
enum ExitCode { kRunComplete = 0, kRunStopped = 1, kStartupFailed = 2 };

// What a run does when another run is using the project: wait for it with a status line
// on standard error, or refuse at once (--no-wait) and exit with kRunStopped.
enum class ProjectWait { Wait, Refuse };

// Starts the program without a window and runs the entry; an empty entry prints the usage.
int RunCommandLine(const std::string& entry, const CommandLineBoxes& boxes = {},
                   ProjectWait wait = ProjectWait::Wait);

}  // namespace lark
