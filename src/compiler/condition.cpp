#include "compiler/condition.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "compiler/compiler.h"
#include "compiler/evaluator.h"
#include "compiler/expression_cache.h"
#include "compiler/expression_form.h"
#include "compiler/fields.h"
#include "compiler/flush_output.h"
#include "compiler/line_fields.h"
#include "compiler/number_text.h"
#include "compiler/variable_stage.h"
#include "compiler/variables.h"
#include "foundation/text.h"

namespace lark {

namespace {

// Tested in this order, so that the two-character operators win over their parts.
constexpr std::array<std::string_view, 8> kCompareOps{"<>", "<=", "=<", ">=", "=>", "<", ">", "="};
constexpr size_t npos = std::string::npos;

struct ConditionParts {
    std::string condition;
    std::string thenPart;
    std::string elsePart;
};

enum class SplitFault : uint8_t { None, NoThen, ElseBeforeThen };

ConditionParts SplitParts(std::string_view body, SplitFault& fault) {
    fault = SplitFault::None;
    const std::string lower = ToLower(body);
    const size_t then = lower.find(" then ");
    if (then == npos) {
        fault = SplitFault::NoThen;
        return {};
    }
    size_t otherwise = lower.find(" else ");
    if (otherwise != npos && otherwise < then) {
        fault = SplitFault::ElseBeforeThen;
        return {};
    }
    ConditionParts parts;
    parts.condition = body.substr(0, then);
    const size_t thenStart = then + 6;
    if (otherwise == npos) {
        otherwise = body.size();
    } else {
        parts.elsePart = body.substr(otherwise + 6);
    }
    // "then else": the blank between the two words belongs to both separators.
    if (otherwise > thenStart) {
        parts.thenPart = body.substr(thenStart, otherwise - thenStart);
    }
    return parts;
}

std::optional<ConditionParts> SplitConditionLine(Compiler& compiler, const std::string& body) {
    SplitFault fault = SplitFault::None;
    ConditionParts parts = SplitParts(body, fault);
    if (fault == SplitFault::NoThen) {
        compiler.fail(compiler.text("Loops.noThen", compiler.quote(body)));
        return std::nullopt;
    }
    if (fault == SplitFault::ElseBeforeThen) {
        compiler.fail(compiler.text("Loops.elseBeforeThen", compiler.quote(body)));
        return std::nullopt;
    }
    return parts;
}

// Every quoted text, quotes included, turned into "_" so that no operator is found inside.
std::string MaskQuotes(std::string text) {
    // The replacement has the length of what it replaces, so "a=b" with its quotes becomes five
    // underscores and later positions do not move. A quote without a partner ends the masking and
    // leaves the rest as it is.
    for (size_t open = text.find('"'); open != npos; open = text.find('"', open)) {
        const size_t close = text.find('"', open + 1);
        if (close == npos) {
            break;
        }
        text.replace(open, close - open + 1, close - open + 1, '_');
        open = close + 1;
    }
    return text;
}

// Equality compares the evaluated texts character by character, while the ordering operators
// compare numbers. So 1 and 1.0 differ under "=", yet "<=" holds between them. The last return
// serves both ">=" and "=>".
bool Compare(std::string_view op, const std::string& left, const std::string& right) {
    if (op == "=") {
        return left == right;
    }
    if (op == "<>") {
        return left != right;
    }
    const double a = TextToNumber(left);
    const double b = TextToNumber(right);
    if (op == "<") {
        return a < b;
    }
    if (op == ">") {
        return a > b;
    }
    if (op == "<=" || op == "=<") {
        return a <= b;
    }
    return a >= b;
}

// The number of comma-separated arguments; 0 for a blank text, nullopt (and the compile
// failed) when a bracket or quote has no partner.
std::optional<int> CountArguments(Compiler& compiler, std::string_view text) {
    if (Trim(text).empty()) {
        return 0;
    }
    int count = 0;
    size_t start = 0;
    while (true) {
        const std::optional<size_t> end = NextField(text, start);
        if (!end) {
            compiler.fail(compiler.text("Compiler.unboundedField", compiler.quote(text)));
            return std::nullopt;
        }
        ++count;
        // A comma that ends the text opens no further argument: "a," counts as one and "a,b" as
        // two.
        if (*end + 1 >= text.size()) {
            return count;
        }
        start = *end + 1;
    }
}

// exist(model) or exist(model, string); nullopt for any other number of arguments.
std::optional<bool> TestExists(Compiler& compiler, std::string_view arguments) {
    const std::optional<int> count = CountArguments(compiler, arguments);
    if (!count || *count < 1 || *count > 2) {
        return std::nullopt;
    }
    const std::vector<std::string> args = SplitArgs(compiler, arguments);
    if (compiler.stopped()) {
        return std::nullopt;
    }
    FlushOutput(compiler);  // the models written so far must exist before MX is asked
    if (compiler.stopped()) {
        return std::nullopt;
    }
    MxEngine& mx = compiler.hosts.mx;
    if (*count == 1) {
        return mx.modelExists(args[0]);
    }
    return mx.stringExists(args[0], args[1]);
}

// A condition line that compares, read once: its operator, the forms of its two sides and
// its two assignment lists. A line whose parts do not split, or which tests exist( or
// has no operator, is read from its text each time.
struct ConditionForm {
    bool compares = false;
    std::string_view op;
    ExpressionForm left;
    ExpressionForm right;
    std::string thenList;  // with the "," the list is applied with
    std::string elseList;

    size_t bytes() const {
        return sizeof(ConditionForm) + left.bytes() + right.bytes() + thenList.capacity() +
               elseList.capacity();
    }
};

ConditionForm ParseCondition(std::string_view body) {
    ConditionForm form;
    SplitFault fault = SplitFault::None;
    const ConditionParts parts = SplitParts(body, fault);
    if (fault != SplitFault::None) {
        return form;
    }
    const std::string condition = ReplaceAll(parts.condition, "|", "");
    const std::string masked = MaskQuotes(condition);
    for (const std::string_view op : kCompareOps) {
        const size_t p = masked.find(op);
        if (p == npos) {
            continue;
        }
        form.compares = true;
        form.op = op;
        form.left = ParseExpression(std::string_view(condition).substr(0, p));
        form.right = ParseExpression(std::string_view(condition).substr(p + op.size()));
        form.thenList = parts.thenPart + ",";
        form.elseList = parts.elsePart + ",";
        return form;
    }
    return form;
}

LineResult ConditionFromText(Compiler& compiler, const std::string& body) {
    const std::optional<ConditionParts> parts = SplitConditionLine(compiler, body);
    if (!parts) {
        return LineResult::Return;
    }
    const std::optional<bool> result = TestCondition(compiler, parts->condition);
    if (result) {
        AssignList(compiler, (*result ? parts->thenPart : parts->elsePart) + ",");
    }
    if (compiler.stopped()) {
        return LineResult::Return;
    }
    return SkipTest(compiler);
}

}  // namespace

std::optional<bool> TestCondition(Compiler& compiler, std::string_view text) {
    const std::string condition = ReplaceAll(text, "|", "");
    const std::string masked = MaskQuotes(condition);
    // The order of the table decides, not the position in the text. For "n<=5", "<=" is found at 1
    // before "<" or "=" is tried, leaving "n" and "5" as operands.
    for (const std::string_view op : kCompareOps) {
        const size_t p = masked.find(op);
        if (p == npos) {
            continue;
        }
        const std::string left = Evaluate(compiler, std::string_view(condition).substr(0, p));
        const std::string right =
            Evaluate(compiler, std::string_view(condition).substr(p + op.size()));
        if (compiler.stopped()) {
            return std::nullopt;
        }
        return Compare(op, left, right);
    }
    const std::string trimmedMask = Trim(masked);
    constexpr std::string_view kExist = "exist(";
    // The match is case-sensitive, and an operator outside quotes has already made the text a
    // comparison. Once the prefix matches, the mask is not empty, so back() is valid.
    if (trimmedMask.rfind(kExist, 0) != 0 || trimmedMask.back() != ')') {
        return std::nullopt;
    }
    // Masking keeps every position, so the arguments are cut from the unmasked text.
    const std::string trimmed = Trim(condition);
    return TestExists(compiler, std::string_view(trimmed).substr(
                                    kExist.size(), trimmed.size() - kExist.size() - 1));
}

LineResult Condition(Compiler& compiler, OpenSource&, const LineFields& fields) {
    const std::string body = fields.line.size() > 3 ? fields.line.substr(3) : "";
    // Held while it is applied: an evaluation may empty the cache it came from.
    const std::shared_ptr<const ConditionForm> form =
        compiler.expressions().condition<ConditionForm>(
            body, [&body] { return ParseCondition(body); },
            VariableStage::of(compiler).evaluateNesting == 0);
    if (!form->compares) {
        return ConditionFromText(compiler, body);
    }
    // As TestCondition: both sides evaluated, then compared unless the compile stopped.
    const std::string left =
        compiler.stopped() ? std::string() : EvaluateForm(compiler, form->left);
    const std::string right =
        compiler.stopped() ? std::string() : EvaluateForm(compiler, form->right);
    if (!compiler.stopped()) {
        AssignList(compiler, Compare(form->op, left, right) ? form->thenList : form->elseList);
    }
    if (compiler.stopped()) {
        return LineResult::Return;
    }
    return SkipTest(compiler);
}

}  // namespace lark
