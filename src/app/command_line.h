#pragma once

#include <string>

#include "app/command_line_options.h"
#include "foundation/command_line_boxes.h"
#include "workbench/project_run.h"

namespace lark {

// Exit codes of command-line mode.
enum ExitCode { kRunComplete = 0, kRunStopped = 1, kStartupFailed = 2 };

// Carries out the command line without a window: the help, the version, a refusal, or
// the run (or compile) of its entry; without an entry it prints the usage.
int RunCommandLine(const CommandLineOptions& options, const CommandLineBoxes& boxes = {});

// The same for an entry given as it stands, without options. A run that meets another
// run's project waits for it with a status line on standard error, or refuses at once
// (--no-wait) and exits with kRunStopped.
int RunCommandLine(const std::string& entry, const CommandLineBoxes& boxes = {},
                   ProjectWait wait = ProjectWait::Wait);

}  // namespace lark
