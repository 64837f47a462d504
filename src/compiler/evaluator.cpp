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

// One arithmetic step on the numbers of both sides ("&" aside).
double Compute(double a, char op, double b, StepFault& fault) {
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
    if (!std::isfinite(result)) {
        fault = StepFault::Overflow;
    }
    return result;
}

// Fails the compile for the fault of the step whose text is `expression`.
void FailStep(Compiler& compiler, StepFault fault, std::string_view expression) {
    const char* key =
        fault == StepFault::DivisionByZero ? "Compiler.divisionByZero" : "Compiler.overflow";
    compiler.fail(compiler.text(key, compiler.quote(expression)));
}

bool IsArithmetic(char op) {
    return op == '+' || op == '-' || op == '*' || op == '/' || op == '^';
}

// The value of one side of a split, with what is known of its number: a view of the text
// where it stands (a variable's value, the form's own text), or a text of its own; and its
// number where that need not be read from the text again. Below the root no call is made,
// so nothing changes the table while a split is evaluated and the views stay valid.
class Operand {
  public:
    void view(std::string_view text, const RememberedNumber* number) {
        view_ = text;
        viewed_ = true;
        remembered_ = number;
    }
    void own(std::string text) { owned_ = std::move(text); }
    void own(std::string text, double number) {
        owned_ = std::move(text);
        number_ = number;
        known_ = true;
    }
    std::string_view text() const { return viewed_ ? view_ : std::string_view(owned_); }
    double number() const {
        if (known_) {
            return number_;
        }
        return remembered_ != nullptr ? remembered_->of(text()) : TextToNumber(text());
    }

  private:
    std::string_view view_;
    std::string owned_;
    const RememberedNumber* remembered_ = nullptr;
    double number_ = 0.0;
    bool viewed_ = false;
    bool known_ = false;
};

// One evaluation of a parsed form: the levels in the order the text is read, each a level
// of its own in the nesting count, the root's bracket pairs first.
class FormEvaluation {
  public:
    FormEvaluation(Compiler& compiler, const ExpressionForm& form)
        : compiler_(compiler), form_(form) {}

    // The value of the root, as one Evaluate of the text gives it.
    std::string root() {
        if (compiler_.stopped()) {
            return {};
        }
        const NestingLevel nesting(compiler_.variables.evaluateNesting);
        if (nesting.tooDeep()) {
            failTooDeep();
            return {};
        }
        return rootContent();
    }

    // The same within a level already counted.
    std::string rootContent() {
        if (!form_.calls.empty() && !makeCalls()) {
            return {};
        }
        const FormLevel& level = form_.levels[0];
        switch (level.kind) {
            case FormLevel::Kind::Substitute:
                return substituted(level);
            case FormLevel::Kind::Unmatched:
                compiler_.fail(compiler_.text("Compiler.closeWithoutOpen",
                                              compiler_.quote(text(level.begin, level.end))));
                return {};
            case FormLevel::Kind::Leaf:
                return holesIn(level) ? LookupVariable(compiler_, text(level.begin, level.end))
                                      : LookupVariable(compiler_, view(level), level.hint);
            case FormLevel::Kind::Split: {
                Operand result;
                split(level, result);
                return std::string(result.text());
            }
            default: {
                Operand result;
                simple(level, result);
                return std::string(result.text());
            }
        }
    }

  private:
    void failTooDeep() {
        compiler_.fail(compiler_.text("Compiler.tooNested", std::to_string(kMaxEvaluateNesting)));
    }

    // One side of a split: a level of its own.
    void operand(size_t index, Operand& result) {
        if (compiler_.stopped()) {
            return;
        }
        const NestingLevel nesting(compiler_.variables.evaluateNesting);
        if (nesting.tooDeep()) {
            failTooDeep();
            return;
        }
        const FormLevel& level = form_.levels[index];
        if (level.kind == FormLevel::Kind::Split) {
            split(level, result);
        } else if (level.kind == FormLevel::Kind::Leaf && !holesIn(level)) {
            const Variable* variable = compiler_.variables.varTable.find(view(level), level.hint);
            if (variable != nullptr) {
                result.view(variable->value, &variable->number);
            } else {
                result.view(view(level), &level.number);
            }
        } else if (level.kind == FormLevel::Kind::Leaf) {
            result.own(LookupVariable(compiler_, text(level.begin, level.end)));
        } else {
            simple(level, result);
        }
    }

    // The levels that neither split nor look up.
    void simple(const FormLevel& level, Operand& result) {
        switch (level.kind) {
            case FormLevel::Kind::LoneQuote:
                compiler_.fail(compiler_.text("Compiler.loneQuote", compiler_.quote("\"")));
                return;
            case FormLevel::Kind::Literal:
                if (holesIn(level)) {
                    result.own(text(level.begin + 1, level.end - 1));
                } else {
                    result.view(std::string_view(form_.text)
                                    .substr(level.begin + 1, level.end - level.begin - 2),
                                &level.number);
                }
                return;
            default:  // TooDeep: below the limit of nesting
                failTooDeep();
                return;
        }
    }

    void split(const FormLevel& level, Operand& result) {
        Operand left;
        Operand right;
        operand(level.left, left);
        operand(level.right, right);
        if (compiler_.stopped()) {
            return;
        }
        if (level.op == '&') {
            std::string joined;
            joined.reserve(left.text().size() + right.text().size());
            joined.append(left.text()).append(right.text());
            result.own(std::move(joined));
            return;
        }
        if (!IsArithmetic(level.op)) {
            result.own("0");
            return;
        }
        StepFault fault = StepFault::None;
        const double value = Compute(left.number(), level.op, right.number(), fault);
        if (fault != StepFault::None) {
            FailStep(compiler_, fault, text(level.begin, level.end));
            return;
        }
        bool exact = false;
        std::string written = NumberToText(value, exact);
        if (exact) {
            result.own(std::move(written), value == 0.0 ? 0.0 : value);
        } else {
            result.own(std::move(written));
        }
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

    bool holesIn(const FormLevel& level) const {
        for (const size_t hole : form_.holes) {
            if (hole >= level.begin && hole < level.end) {
                return true;
            }
        }
        return false;
    }

    std::string_view view(const FormLevel& level) const {
        return std::string_view(form_.text).substr(level.begin, level.end - level.begin);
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

    // The bars replaced first; the text they leave is read on from its bracket pairs
    // within the same level, and is read afresh each time, since it depends on the values.
    std::string substituted(const FormLevel& level) {
        std::string replaced = SubstituteExpressions(compiler_, text(level.begin, level.end));
        if (compiler_.stopped()) {
            return {};
        }
        const ExpressionForm form = ParseSubstituted(std::move(replaced));
        return FormEvaluation(compiler_, form).rootContent();
    }

    Compiler& compiler_;
    const ExpressionForm& form_;
    std::vector<std::string> temporaries_;  // the names given to the calls' results, in order
};

// The arithmetic of one operator step; `expression` names the step in a failure message.
std::string ApplyTo(Compiler& compiler, std::string_view left, char op, std::string_view right,
                    std::string_view expression) {
    if (op == '&') {
        return std::string(left) + std::string(right);
    }
    if (!IsArithmetic(op)) {
        return "0";
    }
    StepFault fault = StepFault::None;
    const double value = Compute(TextToNumber(left), op, TextToNumber(right), fault);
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
    ExpressionCache& cache = compiler.variables.expressions;
    if (const ExpressionForm* form = cache.find(expression)) {
        return FormEvaluation(compiler, *form).root();
    }
    auto parsed = std::make_unique<ExpressionForm>(ParseExpression(expression));
    // The cache is emptied only between evaluations: no form in it is in use then.
    const ExpressionForm* kept =
        cache.keep(expression, parsed, compiler.variables.evaluateNesting == 0);
    return FormEvaluation(compiler, kept != nullptr ? *kept : *parsed).root();
}

std::string EvaluateForm(Compiler& compiler, const ExpressionForm& form) {
    return compiler.stopped() ? std::string() : FormEvaluation(compiler, form).root();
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
