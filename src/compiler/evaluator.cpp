#include "compiler/evaluator.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "compiler/arithmetic_step.h"
#include "compiler/compiler.h"
#include "compiler/expression_cache.h"
#include "compiler/expression_form.h"
#include "compiler/fields.h"
#include "compiler/line_fields.h"
#include "compiler/number_text.h"
#include "compiler/value_limit.h"
#include "compiler/variable_stage.h"

namespace lark {

namespace {

constexpr size_t npos = std::string_view::npos;

// The arithmetic of one operator step; `expression` names the step in a failure message.
std::string ApplyTo(Compiler& compiler, std::string_view left, char op, std::string_view right,
                    std::string_view expression) {
    if (op == '&') {
        if (!FitsTextLimit(left.size(), right.size())) {
            FailValueTooLong(compiler, expression);
            return {};
        }
        return std::string(left) + std::string(right);
    }
    if (!IsArithmetic(op)) {
        return "0";
    }
    StepFault fault = StepFault::None;
    const double value = ComputeStep(TextToNumber(left), op, TextToNumber(right), fault);
    if (fault != StepFault::None) {
        FailStep(compiler, fault, expression);
        return {};
    }
    return NumberToText(value);
}

}  // namespace

std::string Evaluate(Compiler& compiler, std::string_view expression) {
    if (compiler.stopped()) {
        return {};
    }
    ExpressionCache& cache = compiler.expressions();
    std::string value;
    if (const ExpressionForm* form = cache.find(expression)) {
        EvaluateFormInto(compiler, *form, value);
        return value;
    }
    auto parsed = std::make_unique<ExpressionForm>(ParseExpression(expression));
    // The cache is emptied only between evaluations: no form in it is in use then.
    const ExpressionForm* kept =
        cache.keep(expression, parsed, VariableStage::of(compiler).evaluateNesting == 0);
    EvaluateFormInto(compiler, kept != nullptr ? *kept : *parsed, value);
    return value;
}

std::string ApplyOperator(Compiler& compiler, std::string_view left, char op,
                          std::string_view right) {
    return ApplyTo(compiler, left, op, right, std::string(left) + op + std::string(right));
}

size_t MatchParen(std::string_view text, size_t pos, int step) {
    if (pos >= text.size()) {
        return npos;
    }
    const int direction = step < 0 ? -1 : 1;
    int depth = 1;
    size_t i = pos;
    while (direction > 0 ? i + 1 < text.size() : i > 0) {
        i += direction;
        if (text[i] == ')') {
            depth -= direction;
        } else if (text[i] == '(') {
            depth += direction;
        }
        if (depth == 0) {
            return i;
        }
    }
    return npos;
}

bool InRange(double x, double low, double high, std::string_view mode) {
    if (mode == "[]") {
        return low <= x && x <= high;
    }
    if (mode == "(]") {
        return low < x && x <= high;
    }
    if (mode == "[)") {
        return low <= x && x < high;
    }
    return low < x && x < high;
}

std::vector<std::string> SplitArgs(Compiler& compiler, std::string_view arguments) {
    std::vector<std::string> values;
    const std::string text(arguments);
    size_t start = 0;
    while (!text.empty()) {
        const std::optional<size_t> end = NextField(text, start);
        if (!end) {
            compiler.fail(compiler.text("Compiler.unboundedField", compiler.quote(text)));
            return {};
        }
        if (values.size() == static_cast<size_t>(kMaxFields)) {
            compiler.fail(compiler.text("Compiler.tooManyArguments", compiler.quote(text)));
            return {};
        }
        values.push_back(Evaluate(compiler, std::string_view(text).substr(start, *end - start)));
        if (compiler.stopped()) {
            return {};
        }
        if (*end + 1 >= text.size()) {
            break;
        }
        start = *end + 1;
    }
    if (values.empty()) {
        values.emplace_back();  // an empty text is one empty argument
    }
    return values;
}

}  // namespace lark
