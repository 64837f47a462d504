#pragma once
// input(prompt): a value typed by the user while the source compiles.

#include <string>
#include <string_view>

#include "compiler/call_args.h"
#include "compiler/call_context.h"

namespace lark {

// Runs the output so far, then asks through the compiler's window (an input box titled
// "Larkspire" with Messages.s10, an empty line and the prompt; on the command line a line
// of standard input). Empty when the user cancels or no answer comes.
std::string InputFunction(CallContext context, const CallArgs& args);

}  // namespace lark
