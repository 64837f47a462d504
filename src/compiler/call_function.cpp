#include "compiler/call_function.h"

#include <cassert>
#include <optional>
#include <string_view>

#include "compiler/call_context.h"
#include "compiler/compiler.h"
#include "compiler/evaluator.h"
#include "compiler/expression_form.h"
#include "compiler/fields.h"
#include "compiler/identifier.h"
#include "compiler/line_fields.h"
#include "compiler/run_warnings.h"
#include "foundation/text.h"

namespace lark {

namespace {

// The number of top-level arguments, counted without evaluating any of them; nullopt when
// a field cannot be bounded (SplitArgs reports that).
std::optional<int> CountArguments(std::string_view arguments) {
    int count = 0;
    for (size_t start = 0; !arguments.empty();) {
        const std::optional<size_t> end = NextField(arguments, start);
        if (!end) {
            return std::nullopt;
        }
        ++count;
        if (*end + 1 >= arguments.size()) {
            break;
        }
        start = *end + 1;
    }
    return count;
}

}  // namespace

std::string CallBracketPair(Compiler& compiler, std::string_view written,
                            std::string_view lowerName, std::string_view inside) {
    if (written.empty()) {
        return Evaluate(compiler, inside);  // a group
    }
    // The message of SplitArgs, but given before any argument is evaluated: an argument
    // may itself call a function that runs the engine.
    const std::optional<int> count = CountArguments(inside);
    if (count && *count > kMaxFields) {
        compiler.fail(compiler.text("Compiler.tooManyArguments", inside));
        return {};
    }
    if (compiler.functions.empty()) {
        // A compiler built without its functions would turn every call into "".
        compiler.fail(compiler.text("Compiler.noFunctions", written));
        return {};
    }
    const std::vector<std::string> values = SplitArgs(compiler, inside);
    if (compiler.stopped()) {
        return {};
    }
    assert(!values.empty());  // a body reads args[0] at least: SplitArgs gives one or more
    const FunctionBody body = compiler.functions.find(lowerName);
    if (body == nullptr) {
        Warn(compiler, compiler.text("Compiler.warnNoFunction", written));
        return {};  // what the language gives for a name that is no function
    }
    return body(compiler, CallArgs{written, values});
}

std::string CallWithArgumentForms(Compiler& compiler, std::string_view written,
                                  std::string_view lowerName,
                                  const std::vector<ExpressionForm>& arguments) {
    // As CallBracketPair, the arguments evaluated as Evaluate evaluates their texts.
    if (written.empty()) {
        return compiler.stopped() ? std::string() : EvaluateForm(compiler, arguments.front());
    }
    if (compiler.functions.empty()) {
        compiler.fail(compiler.text("Compiler.noFunctions", written));
        return {};
    }
    std::vector<std::string> values;
    values.reserve(arguments.size() + 1);
    for (const ExpressionForm& argument : arguments) {
        if (compiler.stopped()) {
            return {};
        }
        values.push_back(EvaluateForm(compiler, argument));
        if (compiler.stopped()) {
            return {};
        }
    }
    if (values.empty()) {
        values.emplace_back();  // an empty text is one empty argument
    }
    const FunctionBody body = compiler.functions.find(lowerName);
    if (body == nullptr) {
        Warn(compiler, compiler.text("Compiler.warnNoFunction", written));
        return {};
    }
    return body(compiler, CallArgs{written, values});
}

std::string CallFunction(Compiler& compiler, const std::string& text, size_t& openPos,
                         size_t closePos) {
    size_t nameStart = openPos;
    while (nameStart > 0 && IsIdentifierByte(text[nameStart - 1])) {
        --nameStart;
    }
    const std::string_view inside =
        std::string_view(text).substr(openPos + 1, closePos - openPos - 1);
    const std::string_view written = std::string_view(text).substr(nameStart, openPos - nameStart);
    std::string result = CallBracketPair(compiler, written, ToLower(written), inside);
    if (!written.empty() && !compiler.stopped()) {
        openPos = nameStart;
    }
    return result;
}

}  // namespace lark
