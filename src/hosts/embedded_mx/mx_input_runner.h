#pragma once
// Runs an MX input file line by line against the project. A line that cannot be carried
// out changes nothing and ends the run, and every line before it is committed, so a run
// that broke off leaves exactly the lines before it done. The lines are committed in
// batches (mx_line_batch.h): a run that is killed keeps every batch committed before.

#include <functional>
#include <optional>
#include <string>

#include "hosts/embedded_mx/mx_command.h"
#include "hosts/mx_engine.h"

namespace lark {

struct MxRunResult {
    std::string inputPath;
    int lineCount = 0;                      // lines in the file
    int linesRun = 0;                       // lines carried out or skipped as notes
    std::optional<MxInputFailure> failure;  // line 0 when the file could not be read
};

// The file is read as it runs, so an input of a million point lines is never held whole.
MxRunResult RunMxInput(const std::string& inputPath, MxRunContext& context,
                       const MxCommandTable& commands);

// Carries out one step as one transaction: all of its effect lands, or none. The
// automation calls that feed an open command (runOption, endCommand) use it too.
MxStep RunAsTransaction(MxRunContext& context, const std::function<MxStep()>& step);

}  // namespace lark
