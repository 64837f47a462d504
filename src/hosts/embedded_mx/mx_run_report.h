#pragma once
// The run report: a few lines in the project folder that say how the last input run went,
// for the user who wants to know more than that it broke off.

#include <string>
#include <string_view>

#include "hosts/embedded_mx/mx_input_runner.h"

namespace lark {

// The report's text, lines ending in CR LF.
std::string FormatRunReport(const MxRunResult& result);

// Replaces the file; false when it cannot be written.
bool WriteRunReport(const std::string& path, const MxRunResult& result);

// The report of a run that has begun: written before its first line runs and replaced at
// its end, so a run that is killed leaves a report that says it never finished rather
// than the report of the run before it.
bool WriteRunningReport(const std::string& path, const std::string& inputPath);

// Adds the lines, each ended with CR LF, to the end of the report.
bool AppendToRunReport(const std::string& path, std::string_view lines);

}  // namespace lark
