/*
 * Flushes the pending output, then returns what the user answers to the prompt.
 */
#include "functions/input_function.h"

#include "compiler/compiler.h"
#include "compiler/flush_output.h"

namespace lark {

std::string InputFunction(Compiler& compiler, const CallArgs& args) {
    FlushOutput(compiler);
    // Tested after the flush, so a stop during it asks nothing.
    if (compiler.stopped() || !compiler.ui.askInput) {
        return {};
    }
    const std::string prompt = compiler.text("Messages.s10") + "\n\n" + args[0];
    return compiler.ui.askInput(prompt, "Larkspire").value_or("");
}

}  // namespace lark
