#include "functions/call_function.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "compiler/compiler.h"
#include "compiler/evaluator.h"
#include "compiler/fields.h"
#include "foundation/text.h"
#include "functions/arithmetic_functions.h"
#include "functions/date_time_functions.h"
#include "functions/format_function.h"
#include "functions/identifier.h"
#include "functions/text_functions.h"

namespace lark {

namespace {

// A built-in function: reads compiler.argTable, returns its result, fails the compile
// itself. `name` is the name it was called by, in lower case.
using FunctionBody = std::string (*)(Compiler& compiler, std::string_view name);

// The functions of later versions: known names, so that a source using them stops with a
// message instead of going on with an empty value.
std::string NotAvailable(Compiler& compiler, std::string_view name) {
    compiler.fail(compiler.text("Compiler.functionNotAvailable", name));
    return {};
}

struct Function {
    std::string_view name;
    FunctionBody body;
};

// The vocabulary, in the order the names are tested; the first equal name wins.
constexpr std::array<Function, 39> kVocabulary{{
    {"sheets", NotAvailable},       {"input", NotAvailable},        {"getdata", NotAvailable},
    {"getchain", NotAvailable},     {"getpoint", NotAvailable},     {"getdist", NotAvailable},
    {"getdistance", NotAvailable},  {"getlength", NotAvailable},    {"getminmax", NotAvailable},
    {"getnextlabel", NotAvailable}, {"getfreelabel", NotAvailable}, {"each", NotAvailable},
    {"format", FormatFunction},     {"pls", NotAvailable},          {"getname", NotAvailable},
    {"xlget", NotAvailable},        {"getlispvar", NotAvailable},   {"getacadvar", NotAvailable},
    {"getparam", NotAvailable},     {"len", LenFunction},           {"replace", ReplaceFunction},
    {"find", FindFunction},         {"left", LeftFunction},         {"right", RightFunction},
    {"mid", MidFunction},           {"char", MidFunction},          {"abs", ArithmeticFunction},
    {"int", ArithmeticFunction},    {"sqr", ArithmeticFunction},    {"sgn", ArithmeticFunction},
    {"exp", ArithmeticFunction},    {"sin", ArithmeticFunction},    {"cos", ArithmeticFunction},
    {"tan", ArithmeticFunction},    {"atn", ArithmeticFunction},    {"ln", ArithmeticFunction},
    {"lg", ArithmeticFunction},     {"date", DateFunction},         {"time", TimeFunction},
}};

// A size larger than the list would leave entries with an empty name and no body.
static_assert(std::ranges::none_of(kVocabulary,
                                   [](const Function& f) { return f.body == nullptr; }));

const Function* FunctionNamed(std::string_view name) {
    for (const Function& function : kVocabulary) {
        if (function.name == name) {
            return &function;
        }
    }
    return nullptr;
}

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

std::string CallFunction(Compiler& compiler, const std::string& text, size_t& openPos,
                         size_t closePos) {
    size_t nameStart = openPos;
    while (nameStart > 0 && IsIdentifierByte(text[nameStart - 1])) {
        --nameStart;
    }
    const std::string_view inside =
        std::string_view(text).substr(openPos + 1, closePos - openPos - 1);
    if (nameStart == openPos) {
        return Evaluate(compiler, inside);  // a group
    }
    const std::string name = ToLower(std::string_view(text).substr(nameStart, openPos - nameStart));
    // The message of SplitArgs, but given before any argument is evaluated: an argument
    // may itself call a function that runs the engine.
    const std::optional<int> count = CountArguments(inside);
    if (count && *count > Compiler::kMaxFields) {
        compiler.fail(compiler.text("Compiler.tooManyArguments", inside));
        return {};
    }
    SplitArgs(compiler, inside);
    if (compiler.stopped()) {
        return {};
    }
    openPos = nameStart;
    const Function* function = FunctionNamed(name);
    return function != nullptr ? function->body(compiler, name) : std::string();
}

}  // namespace lark
