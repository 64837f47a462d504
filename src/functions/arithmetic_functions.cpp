#include "functions/arithmetic_functions.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "compiler/compiler.h"
#include "compiler/number_text.h"
#include "functions/function_arguments.h"

namespace lark {

namespace {

using Operation = double (*)(double);

double sign(double x) {
    return x > 0 ? 1.0 : x < 0 ? -1.0 : 0.0;
}

double squareRoot(double x) {
    return x < 0 ? 0.0 : std::sqrt(x);
}

double decimalLog(double x) {
    return std::log(x) / std::log(10.0);
}

double absolute(double x) {
    return std::fabs(x);
}
double wholeBelow(double x) {
    return std::floor(x);
}
double exponential(double x) {
    return std::exp(x);
}
double sine(double x) {
    return std::sin(x);
}
double cosine(double x) {
    return std::cos(x);
}
double tangent(double x) {
    return std::tan(x);
}
double arcTangent(double x) {
    return std::atan(x);
}
double naturalLog(double x) {
    return std::log(x);
}

constexpr std::array<std::pair<std::string_view, Operation>, 11> kOperations{{
    {"abs", absolute},
    {"int", wholeBelow},
    {"sqr", squareRoot},
    {"sgn", sign},
    {"exp", exponential},
    {"sin", sine},
    {"cos", cosine},
    {"tan", tangent},
    {"atn", arcTangent},
    {"ln", naturalLog},
    {"lg", decimalLog},
}};

std::optional<Operation> operationNamed(std::string_view name) {
    for (const auto& [known, operation] : kOperations) {
        if (known == name) {
            return operation;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string ArithmeticFunction(Compiler& compiler, std::string_view name) {
    compiler.gI = 1;
    const std::optional<Operation> operation = operationNamed(name);
    const std::optional<double> x = NumberArgument(compiler.argTable[0]);
    if (!operation || !x) {
        return FailCall(compiler, name);
    }
    const double result = (*operation)(*x);
    if (!std::isfinite(result)) {
        return FailCall(compiler, name);
    }
    return NumberToText(result);
}

}  // namespace lark
