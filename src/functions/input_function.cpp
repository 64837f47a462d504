#include "functions/input_function.h"

#include "compiler/call_context.h"

namespace lark {

std::string InputFunction(CallContext context, const CallArgs& args) {
    context.runCompiledLines();
    if (context.stopped()) {
        return {};
    }
    const std::string prompt = context.text("Messages.s10") + "\n\n" + args[0];
    return context.askInput(prompt, "Larkspire").value_or("");
}

}  // namespace lark
