#include "compiler/call_args.h"

#include "compiler/call_context.h"
#include "foundation/text.h"

namespace lark {

std::string FailCall(CallContext context, const CallArgs& args, int shownCount) {
    std::string call = ToLower(args.name) + "(" + args[0];
    for (int i = 1; i < shownCount && i < 3; ++i) {
        call += "," + args[i];
    }
    call += ")";
    context.fail(context.text("Messages.s16") + ": " + context.quote(call));
    return {};
}

}  // namespace lark
