#include "compiler/evaluator.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "compiler/call_function.h"
#include "compiler/compiler.h"
#include "compiler/expression_cache.h"
#include "compiler/expression_form.h"
#include "compiler/fields.h"
#include "compiler/line_fields.h"
#include "compiler/number_text.h"
#include "compiler/variables.h"
#include "foundation/text.h"

namespace lark {

namespace {

constexpr size_t npos = std::string_view::npos;

// One level of Evaluate under way, counted in the compile's context; the guard keeps the
// count right on every return path.
class NestingLevel {
  public:
    explicit NestingLevel(int& count) : count_(count) { ++count_; }
    ~NestingLevel() { --count_; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;
    bool tooDeep() const { return count_ > kMaxEvaluateNesting; }

  private:
    int& count_;
};

// What can go wrong in one arithmetic step.
enum class StepFault { None, DivisionByZero, Overflow };

// The arithmetic of one operator step.
std::string Compute(std::string_view left, char op, std::string_view right, StepFault& fault) {
    fault = StepFault::None;
    if (op == '&') {
        std::string joined;
        joined.reserve(left.size() + right.size());
        joined.append(left).append(right);
        return joined;
    }
    const double a = TextToNumber(left);
    const double b = TextToNumber(right);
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
                return {};
            }
            result = a / b;
            break;
        case '^':
            result = std::pow(a, b);
            break;
        default:
            return "0";
    }
    if (!std::isfinite(result)) {
        fault = StepFault::Overflow;
        return {};
    }
    return NumberToText(result);
}

// Fails the compile for the fault of the step whose text is `expression`.
void FailStep(Compiler& compiler, StepFault fault, std::string_view expression) {
    const char* key =
        fault == StepFault::DivisionByZero ? "Compiler.divisionByZero" : "Compiler.overflow";
    compiler.fail(compiler.text(key, compiler.quote(expression)));
}

// One evaluation of a parsed form: the levels in the order the text is read, each a level
// of its own in the nesting count, the root's bracket pairs first.
class FormEvaluation {
  public:
    FormEvaluation(Compiler& compiler, const ExpressionForm& form)
        : compiler_(compiler), form_(form) {}

    // The value of the level, as one Evaluate of its text gives it.
    std::string level(size_t index) {
        if (compiler_.stopped()) {
            return {};
        }
        const NestingLevel nesting(compiler_.variables.evaluateNesting);
        if (nesting.tooDeep()) {
            failTooDeep();
            return {};
        }
        return content(index);
    }

    // The same within a level already counted.
    std::string content(size_t index) {
        if (index == 0 && !form_.calls.empty() && !makeCalls()) {
            return {};
        }
        const FormLevel& level = form_.levels[index];
        switch (level.kind) {
            case FormLevel::Kind::LoneQuote:
                compiler_.fail(compiler_.text("Compiler.loneQuote", compiler_.quote("\"")));
                return {};
            case FormLevel::Kind::Literal:
                return text(level.begin + 1, level.end - 1);
            case FormLevel::Kind::Substitute:
                return substituted(level);
            case FormLevel::Kind::Leaf:
                return leaf(level);
            case FormLevel::Kind::Split:
                return split(level);
            case FormLevel::Kind::Unmatched:
                compiler_.fail(compiler_.text("Compiler.closeWithoutOpen",
                                              compiler_.quote(text(level.begin, level.end))));
                return {};
            case FormLevel::Kind::TooDeep:
                failTooDeep();
                return {};
        }
        return {};
    }

  private:
    void failTooDeep() {
        compiler_.fail(compiler_.text("Compiler.tooNested", std::to_string(kMaxEvaluateNesting)));
    }

    // Each pair's result kept in a temporary: stored directly rather than through an
    // assignment list of name="result", since a result may hold quotes and commas, which
    // the list would split or strip.
    bool makeCalls() {
        temporaries_.reserve(form_.calls.size());
        for (const FormCall& call : form_.calls) {
            const std::string result =
                CallBracketPair(compiler_, call.written, call.lowerName, call.inside);
            if (compiler_.stopped()) {
                return false;
            }
            std::string temp = NewTempName(compiler_);
            if (!compiler_.variables.varTable.assign(temp, result)) {
                compiler_.fail(compiler_.text("Compiler.tableFull", temp));
                return false;
            }
            temporaries_.push_back(std::move(temp));
        }
        return true;
    }

    // form.text[begin, end) with the names of this evaluation's temporaries in their places.
    std::string text(size_t begin, size_t end) const {
        std::string result;
        size_t at = begin;
        for (size_t k = form_.holes.size(); k-- > 0;) {  // from the leftmost hole on
            const size_t hole = form_.holes[k];
            if (hole >= begin && hole < end) {
                result.append(form_.text, at, hole - at).append(temporaries_[k]);
                at = hole + 1;
            }
        }
        return result.append(form_.text, at, end - at);
    }

    std::string leaf(const FormLevel& level) const {
        if (!form_.holes.empty()) {
            return LookupVariable(compiler_, text(level.begin, level.end));
        }
        return LookupVariable(
            compiler_, std::string_view(form_.text).substr(level.begin, level.end - level.begin),
            level.hint);
    }

    std::string split(const FormLevel& level) {
        const std::string left = this->level(level.left);
        const std::string right = this->level(level.right);
        if (compiler_.stopped()) {
            return {};
        }
        StepFault fault = StepFault::None;
        std::string result = Compute(left, level.op, right, fault);
        if (fault != StepFault::None) {
            FailStep(compiler_, fault, text(level.begin, level.end));
            return {};
        }
        return result;
    }

    // The bars replaced first; the text they leave is read on from its bracket pairs
    // within the same level, and is read afresh each time, since it depends on the values.
    std::string substituted(const FormLevel& level) {
        std::string replaced = SubstituteExpressions(compiler_, text(level.begin, level.end));
        if (compiler_.stopped()) {
            return {};
        }
        const ExpressionForm form = ParseSubstituted(std::move(replaced));
        return FormEvaluation(compiler_, form).content(0);
    }

    Compiler& compiler_;
    const ExpressionForm& form_;
    std::vector<std::string> temporaries_;  // the names given to the calls' results, in order
};

// The arithmetic of one operator step; `expression` names the step in a failure message.
std::string ApplyTo(Compiler& compiler, std::string_view left, char op, std::string_view right,
                    std::string_view expression) {
    StepFault fault = StepFault::None;
    std::string result = Compute(left, op, right, fault);
    if (fault != StepFault::None) {
        FailStep(compiler, fault, expression);
        return {};
    }
    return result;
}

}  // namespace

std::string Evaluate(Compiler& compiler, std::string_view expression) {
    if (compiler.stopped()) {
        return {};
    }
    ExpressionCache& cache = compiler.variables.expressions;
    if (const ExpressionForm* form = cache.find(expression)) {
        return FormEvaluation(compiler, *form).level(0);
    }
    auto parsed = std::make_unique<ExpressionForm>(ParseExpression(expression));
    // The cache is emptied only between evaluations: no form in it is in use then.
    const ExpressionForm* kept =
        cache.keep(expression, parsed, compiler.variables.evaluateNesting == 0);
    return FormEvaluation(compiler, kept != nullptr ? *kept : *parsed).level(0);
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
