#include "compiler/evaluator.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "compiler/call_function.h"
#include "compiler/compiler.h"
#include "compiler/fields.h"
#include "compiler/line_fields.h"
#include "compiler/number_text.h"
#include "compiler/variables.h"
#include "foundation/text.h"

namespace lark {

namespace {

constexpr std::string_view kOperatorsWeakestFirst = "&+-*/^";
constexpr size_t npos = std::string_view::npos;

// Every bracket level and every operator split of an expression is one level of Evaluate
// calling itself. Far beyond any written expression, but well before the stack runs out,
// a text nested deeper stops the compile.
constexpr int kMaxNesting = 2000;

// One level of Evaluate under way, counted in the compile's context; the guard keeps the
// count right on every return path.
class NestingLevel {
  public:
    explicit NestingLevel(int& count) : count_(count) { ++count_; }
    ~NestingLevel() { --count_; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;
    bool tooDeep() const { return count_ > kMaxNesting; }

  private:
    int& count_;
};

// The arithmetic of one operator step; `expression` names the step in a failure message.
std::string ApplyTo(Compiler& compiler, std::string_view left, char op, std::string_view right,
                    std::string_view expression) {
    if (op == '&') {
        return std::string(left) + std::string(right);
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
                compiler.fail(compiler.text("Compiler.divisionByZero", compiler.quote(expression)));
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
        compiler.fail(compiler.text("Compiler.overflow", compiler.quote(expression)));
        return {};
    }
    return NumberToText(result);
}

// Replaces every bracket pair by a temporary variable that holds the value of the group or
// the result of the call, the pair with the last ")" first; brackets nested inside a pair
// are reduced while its inside or its arguments are evaluated.
std::optional<std::string> ReduceBrackets(Compiler& compiler, std::string text) {
    for (size_t close = text.rfind(')'); close != npos; close = text.rfind(')')) {
        size_t open = MatchParen(text, close, -1);
        if (open == npos) {
            compiler.fail(compiler.text("Compiler.closeWithoutOpen", compiler.quote(text)));
            return std::nullopt;
        }
        const std::string result = CallFunction(compiler, text, open, close);
        if (compiler.stopped()) {
            return std::nullopt;
        }
        // Stored directly rather than through an assignment list of name="result": a result
        // may hold quotes and commas, which the list would split or strip.
        const std::string temp = NewTempName(compiler);
        if (!compiler.variables.varTable.assign(temp, result)) {
            compiler.fail(compiler.text("Compiler.tableFull", temp));
            return std::nullopt;
        }
        text = text.substr(0, open) + temp + text.substr(close + 1);
    }
    return text;
}

// What one pass over a text finds: whether it has bars and closing brackets, and the
// last position of each operator (npos where there is none).
struct TextMarks {
    bool bar = false;
    bool close = false;
    size_t last[6] = {npos, npos, npos, npos, npos, npos};  // in kOperatorsWeakestFirst order
};

TextMarks MarksOf(std::string_view text) {
    TextMarks marks;
    for (size_t i = 0; i < text.size(); ++i) {
        switch (text[i]) {
            case '|':
                marks.bar = true;
                break;
            case ')':
                marks.close = true;
                break;
            case '&':
                marks.last[0] = i;
                break;
            case '+':
                marks.last[1] = i;
                break;
            case '-':
                marks.last[2] = i;
                break;
            case '*':
                marks.last[3] = i;
                break;
            case '/':
                marks.last[4] = i;
                break;
            case '^':
                marks.last[5] = i;
                break;
            default:
                break;
        }
    }
    return marks;
}

// The last occurrence of the weakest operator present, unless it is the last character.
std::optional<size_t> FindSplit(const TextMarks& marks, size_t size, char& op) {
    for (size_t k = 0; k < kOperatorsWeakestFirst.size(); ++k) {
        const size_t p = marks.last[k];
        if (p != npos && p + 1 < size) {
            op = kOperatorsWeakestFirst[k];
            return p;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string Evaluate(Compiler& compiler, std::string_view expression) {
    if (compiler.stopped()) {
        return {};
    }
    const NestingLevel level(compiler.variables.evaluateNesting);
    if (level.tooDeep()) {
        compiler.fail(compiler.text("Compiler.tooNested", std::to_string(kMaxNesting)));
        return {};
    }
    std::string text = Trim(expression);
    if (text == "\"") {
        compiler.fail(compiler.text("Compiler.loneQuote", compiler.quote(text)));
        return {};
    }
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        return text.substr(1, text.size() - 2);
    }
    TextMarks marks = MarksOf(text);
    if (marks.bar) {
        text = SubstituteExpressions(compiler, text);
        if (compiler.stopped()) {
            return {};
        }
        marks = MarksOf(text);
    }
    if (marks.close) {
        std::optional<std::string> reduced = ReduceBrackets(compiler, std::move(text));
        if (!reduced || compiler.stopped()) {
            return {};
        }
        text = std::move(*reduced);
        marks = MarksOf(text);
    }

    char op = 0;
    const std::optional<size_t> split = FindSplit(marks, text.size(), op);
    if (!split) {
        return LookupVariable(compiler, text);
    }
    const std::string left = Evaluate(compiler, std::string_view(text).substr(0, *split));
    const std::string right = Evaluate(compiler, std::string_view(text).substr(*split + 1));
    if (compiler.stopped()) {
        return {};
    }
    return ApplyTo(compiler, left, op, right, text);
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
