#include "compiler/value_limit.h"

#include "compiler/call_context.h"
#include "compiler/compiler.h"

namespace lark {

static_assert(kMaxTextBytes % (size_t{1} << 20) == 0, "the limit is given in whole MB");

std::string_view TextLimitText() {
    static const std::string text = std::to_string(kMaxTextBytes >> 20) + " MB";
    return text;
}

void FailValueTooLong(CallContext context, std::string_view name) {
    context.fail(context.text("Compiler.valueTooLong", context.quote(name), TextLimitText()));
}

void FailLineTooLong(Compiler& compiler, std::string_view expression) {
    compiler.fail(
        compiler.text("Compiler.lineTooLong", compiler.quote(expression), TextLimitText()));
}

void FailOutputTooLong(Compiler& compiler) {
    compiler.fail(compiler.text("Compiler.outputTooLong", TextLimitText()));
}

}  // namespace lark
