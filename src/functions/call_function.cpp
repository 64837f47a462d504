#include "functions/call_function.h"

#include <string_view>

#include "compiler/compiler.h"
#include "compiler/evaluator.h"
#include "foundation/text.h"
#include "functions/identifier.h"

namespace lark {

namespace {

// The built-in function `name` (lower case) on compiler.argTable. No function is known
// yet, and an unknown name yields the empty text.
std::string runFunction(Compiler& /*compiler*/, std::string_view /*name*/) {
    return {};
}

}  // namespace

std::string CallFunction(Compiler& compiler, const std::string& text, size_t& openPos,
                         size_t closePos) {
    size_t nameStart = openPos;
    while (nameStart > 0 && isIdentifierByte(text[nameStart - 1])) {
        --nameStart;
    }
    const std::string_view inside =
        std::string_view(text).substr(openPos + 1, closePos - openPos - 1);
    if (nameStart == openPos) {
        return Evaluate(compiler, inside);  // a group
    }
    const std::string name = toLower(std::string_view(text).substr(nameStart, openPos - nameStart));
    SplitArgs(compiler, inside);
    if (compiler.stopped()) {
        return {};
    }
    openPos = nameStart;
    return runFunction(compiler, name);
}

}  // namespace lark
