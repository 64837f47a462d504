#pragma once
// One arithmetic step of the evaluator on the numbers of both sides, and its failures.

#include <string_view>

namespace lark {

class Compiler;

// What can go wrong in one arithmetic step.
enum class StepFault { None, DivisionByZero, Overflow };

// "+", "-", "*", "/" and "^" ("&" joins texts and is no arithmetic).
bool IsArithmetic(char op);

// One step of an arithmetic operator; `fault` says when it failed.
double ComputeStep(double a, char op, double b, StepFault& fault);

// Fails the compile for the fault of the step whose text is `expression`.
void FailStep(Compiler& compiler, StepFault fault, std::string_view expression);

}  // namespace lark
