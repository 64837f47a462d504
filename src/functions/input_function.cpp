#include "functions/input_function.h"

#include "compiler/compiler.h"
#include "compiler/flush_output.h"

namespace lark {

std::string InputFunction(Compiler& compiler, std::string_view /*name*/) {
    FlushOutput(compiler);
    if (compiler.stopped() || !compiler.ui.askInput) {
        return {};
    }
    const std::string prompt = compiler.text("Messages.s10") + "\n\n" + compiler.argTable[0];
    return compiler.ui.askInput(prompt, "Larkspire").value_or("");
}

}  // namespace lark
