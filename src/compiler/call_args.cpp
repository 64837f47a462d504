/*
 * Turns a failed built-in call back into readable text and stops the compile with it.
 */
#include "compiler/call_args.h"

#include "compiler/compiler.h"
#include "foundation/text.h"

namespace lark {

std::string FailCall(Compiler& compiler, const CallArgs& args, int shownCount) {
    std::string call = ToLower(args.name) + "(" + args[0];
    // Argument 0 is already in the text, so shownCount 2 gives name(a,b).
    for (int i = 1; i < shownCount && i < 3; ++i) {
        call += "," + args[i];
    }
    call += ")";
    compiler.fail(compiler.text("Messages.s16") + ": " + compiler.quote(call));
    return {};
}

}  // namespace lark
