#pragma once

#include <string>

#include "app/command_line_options.h"
#include "foundation/command_line_boxes.h"

namespace lark {

// Exit codes of command-line mode.
enum ExitCode { kRunComplete = 0, kRunStopped = 1, kStartupFailed = 2 };

// What a run does when another run is using the project: wait for it with a status line
// on standard error, or refuse at once (--no-wait) and exit with kRunStopped.
enum class ProjectWait { Wait, Refuse };

// Carries out the command line without a window: the help, the version, a refusal, or
// the run (or compile) of its entry; without an entry it prints the usage.
int RunCommandLine(const CommandLineOptions& options, const CommandLineBoxes& boxes = {});

// The same for an entry given as it stands, without options.
int RunCommandLine(const std::string& entry, const CommandLineBoxes& boxes = {},
                   ProjectWait wait = ProjectWait::Wait);

}  // namespace lark
