#include "functions/arithmetic_functions.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "compiler/call_context.h"
#include "compiler/number_text.h"
#include "foundation/text.h"
#include "functions/function_arguments.h"

namespace lark {

namespace {

using Operation = double (*)(double);

// sqr of a negative number is 0, not a failure; lg is ln(x) / ln(10).
constexpr std::array<std::pair<std::string_view, Operation>, 11> kOperations{{
    {"abs", [](double x) { return std::fabs(x); }},
    {"int", [](double x) { return std::floor(x); }},
    {"sqr", [](double x) { return x < 0 ? 0.0 : std::sqrt(x); }},
    {"sgn", [](double x) { return static_cast<double>((x > 0) - (x < 0)); }},
    {"exp", [](double x) { return std::exp(x); }},
    {"sin", [](double x) { return std::sin(x); }},
    {"cos", [](double x) { return std::cos(x); }},
    {"tan", [](double x) { return std::tan(x); }},
    {"atn", [](double x) { return std::atan(x); }},
    {"ln", [](double x) { return std::log(x); }},
    {"lg", [](double x) { return std::log(x) / std::log(10.0); }},
}};

// Compares exactly, so the caller has to pass the name in lower case.
std::optional<Operation> OperationNamed(std::string_view name) {
    for (const auto& [known, operation] : kOperations) {
        if (known == name) {
            return operation;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string ArithmeticFunction(CallContext context, const CallArgs& args) {
    const std::optional<Operation> operation = OperationNamed(ToLower(args.name));
    const std::optional<double> x = NumberArgument(args[0]);
    if (!operation || !x) {
        return FailCall(context, args, 1);
    }
    const double result = (*operation)(*x);
    if (!std::isfinite(result)) {
        return FailCall(context, args, 1);
    }
    return NumberToText(result);
}

}  // namespace lark
