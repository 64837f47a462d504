// The automation commands of the embedded engine: modelCommand "edit" and "sect" open the
// block that the input line would open, runOption hands it one option line, endCommand
// its closing "999". Each call is one transaction, as an input line is.

#include "hosts/embedded_mx/embedded_mx.h"
#include "hosts/embedded_mx/mx_input_runner.h"
#include "hosts/embedded_mx/mx_option_line.h"

namespace lark {

int32_t EmbeddedMx::openCommand(const MxInputLine& line) {
    MxRunContext context = runContext();
    const MxCommand& command = commands_.at(line.verb());
    MxStep step = RunAsTransaction(context, [&] { return command(context, line); });
    if (!step.ok()) {
        lastCommandFailure_ = std::move(step.failure);
        return kMxRefused;
    }
    command_ = std::move(step.opens);
    return kMxOk;
}

int32_t EmbeddedMx::feedCommand(const MxInputLine& line) {
    if (!command_) {
        lastCommandFailure_ = "no command is open";
        return kMxNoCommand;
    }
    forgetQueries();
    MxRunContext context = runContext();
    MxStep step = RunAsTransaction(context, [&] { return command_->line(context, line); });
    if (!step.ok()) {
        lastCommandFailure_ = line.text + ": " + step.failure;
        return kMxRefused;
    }
    if (step.closesBlock) {
        command_.reset();
    }
    return kMxOk;
}

void EmbeddedMx::endOpenCommand() {
    if (command_) {
        endCommand();
    }
}

int32_t EmbeddedMx::runOption(std::string_view option, const MxFields& fields) {
    return feedCommand(OptionLine(option, fields));
}

int32_t EmbeddedMx::endCommand() {
    return feedCommand(MxInputLine{0, "999", {"999"}});
}

}  // namespace lark
