#include "compiler/reference_evaluator.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "compiler/call_context.h"
#include "compiler/compiler.h"
#include "compiler/evaluator.h"
#include "compiler/fields.h"
#include "compiler/identifier.h"
#include "compiler/line_fields.h"
#include "compiler/number_text.h"
#include "compiler/variable_stage.h"
#include "compiler/variables.h"
#include "foundation/text.h"

namespace lark::reference {

namespace {

// An index in this string is also the index in TextMarks::last, so the two orders must change
// together.
constexpr std::string_view kOperatorsWeakestFirst = "&+-*/^";
constexpr size_t npos = std::string_view::npos;
constexpr int kMaxNesting = 2000;
constexpr size_t kMaxReplacements = 100000;
constexpr size_t kMaxCopiedBytes = size_t{256} << 20;

// Counts an Evaluate call for as long as it runs. The destructor lowers the count on each return
// path, and copying is barred because a copy would lower it a second time.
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
    // Catches not-a-number as well as infinity: -1 raised to 0.5 has no real result and ends here
    // too.
    if (!std::isfinite(result)) {
        compiler.fail(compiler.text("Compiler.overflow", compiler.quote(expression)));
        return {};
    }
    return NumberToText(result);
}

// Counts without evaluating, so CallPair can refuse a call before its arguments have any effect.
// An end on the last byte closes the list, so a trailing separator adds no argument. No value
// means that a field had no end.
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

std::vector<std::string> SplitArguments(Compiler& compiler, std::string_view arguments) {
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
        values.push_back(
            reference::Evaluate(compiler, std::string_view(text).substr(start, *end - start)));
        if (compiler.stopped()) {
            return {};
        }
        if (*end + 1 >= text.size()) {
            break;
        }
        start = *end + 1;
    }
    // Empty brackets give one empty argument, though CountArguments says zero.
    if (values.empty()) {
        values.emplace_back();
    }
    return values;
}

// Works out one bracket pair, as a plain group if no identifier byte stands before it. For a call,
// openPos is moved back to the start of the name, so that the caller cuts out the name too: in
// 1+len(abc) it goes from 5 to 2.
std::string CallPair(Compiler& compiler, const std::string& text, size_t& openPos,
                     size_t closePos) {
    size_t nameStart = openPos;
    while (nameStart > 0 && IsIdentifierByte(text[nameStart - 1])) {
        --nameStart;
    }
    const std::string_view inside =
        std::string_view(text).substr(openPos + 1, closePos - openPos - 1);
    if (nameStart == openPos) {
        return reference::Evaluate(compiler, inside);
    }
    const std::string_view written = std::string_view(text).substr(nameStart, openPos - nameStart);
    const std::optional<int> count = CountArguments(inside);
    if (count && *count > kMaxFields) {
        compiler.fail(compiler.text("Compiler.tooManyArguments", inside));
        return {};
    }
    if (compiler.functions.empty()) {
        compiler.fail(compiler.text("Compiler.noFunctions", written));
        return {};
    }
    const std::vector<std::string> values = SplitArguments(compiler, inside);
    if (compiler.stopped()) {
        return {};
    }
    openPos = nameStart;
    // The lookup uses lower case while the body gets the name as written. A name that is not in
    // the table yields an empty text without a failure.
    const FunctionBody body = compiler.functions.find(ToLower(written));
    return body != nullptr ? body(compiler, CallArgs{written, values}) : std::string();
}

std::optional<std::string> ReduceBrackets(Compiler& compiler, std::string text) {
    for (size_t close = text.rfind(')'); close != npos; close = text.rfind(')')) {
        size_t open = MatchParen(text, close, -1);
        if (open == npos) {
            compiler.fail(compiler.text("Compiler.closeWithoutOpen", compiler.quote(text)));
            return std::nullopt;
        }
        const std::string result = CallPair(compiler, text, open, close);
        if (compiler.stopped()) {
            return std::nullopt;
        }
        const std::string temp = NewTempName(compiler);
        if (!VariableStage::of(compiler).varTable.assign(temp, result)) {
            compiler.fail(compiler.text("Compiler.tableFull", temp));
            return std::nullopt;
        }
        text = text.substr(0, open) + temp + text.substr(close + 1);
    }
    return text;
}

struct TextMarks {
    bool bar = false;
    bool close = false;
    size_t last[6] = {npos, npos, npos, npos, npos, npos};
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

// Picks the weakest operator and its last position, which groups equal ones from the left: 9-3-2
// splits at position 3 into 9-3 and 2, giving 4. An operator on the last byte does not split.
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
    const NestingLevel level(VariableStage::of(compiler).evaluateNesting);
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
        text = reference::SubstituteExpressions(compiler, text);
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
    const std::string left =
        reference::Evaluate(compiler, std::string_view(text).substr(0, *split));
    const std::string right =
        reference::Evaluate(compiler, std::string_view(text).substr(*split + 1));
    if (compiler.stopped()) {
        return {};
    }
    return ApplyTo(compiler, left, op, right, text);
}

// Collects finished text in done and scans on behind it. With x=4, a|x|b puts a and 4 into done,
// sets from to 4 and ends as a4b.
std::string SubstituteExpressions(Compiler& compiler, std::string_view original) {
    std::string text(original);
    std::string done;
    size_t from = 0;
    size_t replacements = 0;
    size_t copied = 0;
    while (!compiler.stopped()) {
        const size_t open = text.find('|', from);
        if (open == std::string::npos) {
            break;
        }
        const size_t close = text.find('|', open + 1);
        if (close == std::string::npos) {
            compiler.fail(compiler.text("Compiler.oddBars", compiler.quote(original)));
            break;
        }
        // A value that brings back its own bars would otherwise keep this loop going without end.
        // The bytes are checked before the next replacement, so one rebuilt text may pass the
        // limit first.
        if (++replacements > kMaxReplacements || copied > kMaxCopiedBytes) {
            compiler.fail(compiler.text("Compiler.substitutionWork",
                                        std::to_string(kMaxReplacements),
                                        compiler.quote(original)));
            break;
        }
        const std::string value = reference::Evaluate(
            compiler, std::string_view(text).substr(open + 1, close - open - 1));
        done.append(text, from, open - from);
        if (value.find('|') == std::string::npos) {
            done += value;
            from = close + 1;
        } else {
            // Bars in the value have to be read too, and may pair up with bars that follow, so the
            // scan restarts at the value.
            text = value + text.substr(close + 1);
            from = 0;
            copied += text.size();
        }
    }
    return done + text.substr(from);
}

}  // namespace lark::reference
