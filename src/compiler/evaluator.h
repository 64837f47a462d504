#pragma once
// The expression evaluator: one expression text to one value text. Positions are 0-based.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lark {

class Compiler;

// Quoted literals, function calls and bracket groups (reduced from the right, each result
// kept in a temporary variable), the operators & + - * / ^ split at the last occurrence of
// the weakest one present, variable names at the leaves. Failures (division by zero,
// overflow, a ")" without "(", a lone quote) fail the compile.
std::string Evaluate(Compiler& compiler, std::string_view text);

struct ExpressionForm;
// Evaluate of the text `form` was parsed from (see expression_form.h).
std::string EvaluateForm(Compiler& compiler, const ExpressionForm& form);

// "&" joins; "+", "-", "*", "/", "^" compute on the numbers of both texts; any other
// operator gives "0".
std::string ApplyOperator(Compiler& compiler, std::string_view left, char op,
                          std::string_view right);

// The position of the bracket matching the one at `pos`, scanning by `step` (+1 or -1);
// std::string_view::npos when there is none.
size_t MatchParen(std::string_view text, size_t pos, int step);

// Compares numbers: "[]" low <= x <= high, "(]" low < x <= high, "[)" low <= x < high,
// anything else low < x < high.
bool InRange(double x, double low, double high, std::string_view mode);

// The evaluated fields of `arguments`, at least one: an empty text gives one empty
// argument. Fails the compile (and gives no arguments) on more than 15 arguments or on a
// field that NextField cannot bound.
std::vector<std::string> SplitArgs(Compiler& compiler, std::string_view arguments);

}  // namespace lark
