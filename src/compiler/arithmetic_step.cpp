/*
 * Works out one operator on two doubles and hands any failure back as a fault value. ComputeStep
 * has no access to the compiler, so a caller must check the fault and pass it to FailStep, which
 * stops the compile.
 */
#include "compiler/arithmetic_step.h"

#include <cmath>

#include "compiler/compiler.h"

namespace lark {

double ComputeStep(double a, char op, double b, StepFault& fault) {
    fault = StepFault::None;
    double result = 0.0;
    switch (op) {
        case '+':
            result = a + b;
            break;
        case '-':
            result = a - b;
            break;
        case '*':
            result = a * b;
            break;
        case '/':
            if (b == 0.0) {
                fault = StepFault::DivisionByZero;
                return 0.0;
            }
            result = a / b;
            break;
        case '^':
            result = std::pow(a, b);
            break;
        default:
            return 0.0;
    }
    // NaN is caught as well as infinity: (-8)^0.5 and 0^-1 both count as Overflow, and the
    // non-finite result is still returned.
    if (!std::isfinite(result)) {
        fault = StepFault::Overflow;
    }
    return result;
}

void FailStep(Compiler& compiler, StepFault fault, std::string_view expression) {
    const char* key =
        fault == StepFault::DivisionByZero ? "Compiler.divisionByZero" : "Compiler.overflow";
    compiler.fail(compiler.text(key, compiler.quote(expression)));
}

bool IsArithmetic(char op) {
    return op == '+' || op == '-' || op == '*' || op == '/' || op == '^';
}

}  // namespace lark
