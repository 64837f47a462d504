// The evaluation of a parsed form (see expression_form.h): what Evaluate does with a text,
// level by level in the order the text is read.

#include <cassert>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/arithmetic_step.h"
#include "compiler/call_function.h"
#include "compiler/compiler.h"
#include "compiler/evaluator.h"
#include "compiler/expression_cache.h"
#include "compiler/expression_form.h"
#include "compiler/number_text.h"
#include "compiler/value_limit.h"
#include "compiler/variable_stage.h"
#include "compiler/variables.h"

namespace lark {

namespace {

// One level of Evaluate under way, counted in the compile's context; the guard keeps the
// count right on every return path.
class NestingLevel {
  public:
    explicit NestingLevel(int& count) : count_(count) { ++count_; }
    ~NestingLevel() {
        --count_;
        assert(count_ >= 0);
    }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;
    bool tooDeep() const { return count_ > kMaxEvaluateNesting; }

  private:
    int& count_;
};

// The value of one side of a split, with what is known of its number: a view of the text
// where it stands (a variable's value, the form's own text), a text of its own, or the
// result of an arithmetic step, whose text is written only when it is needed (as the
// value of the root, or for "&") and whose number is the result itself where its text
// reads back exactly. Below the root no call is made, so nothing changes the table while
// a split is evaluated and the views stay valid.
class Operand {
  public:
    void view(std::string_view text, const RememberedNumber* number) {
        kind_ = Kind::Viewed;
        view_ = text;
        remembered_ = number;
    }
    void own(std::string text) {
        kind_ = Kind::Owned;
        owned_ = std::move(text);
    }
    void computed(double value) {
        kind_ = Kind::Computed;
        value_ = value;
    }

    std::string_view text() {
        if (kind_ == Kind::Computed) {
            owned_ = NumberToText(value_, exact_);
            kind_ = Kind::Written;
        }
        return kind_ == Kind::Viewed ? view_ : std::string_view(owned_);
    }
    double number() {
        switch (kind_) {
            case Kind::Viewed:
                return remembered_ != nullptr ? remembered_->of(view_) : TextToNumber(view_);
            case Kind::Computed:
                if (ReadsBackExactly(value_)) {
                    return value_ == 0.0 ? 0.0 : value_;
                }
                return TextToNumber(text());
            case Kind::Written:
                if (exact_) {
                    return value_ == 0.0 ? 0.0 : value_;
                }
                return TextToNumber(owned_);
            default:
                return TextToNumber(owned_);
        }
    }

  private:
    // Written: computed, and its text written since.
    enum class Kind : uint8_t { Owned, Viewed, Computed, Written };
    Kind kind_ = Kind::Owned;
    bool exact_ = false;
    std::string_view view_;
    std::string owned_;
    const RememberedNumber* remembered_ = nullptr;
    double value_ = 0.0;
};

// One evaluation of a parsed form: the levels in the order the text is read, each a level
// of its own in the nesting count, the root's bracket pairs first.
class FormEvaluation {
  public:
    FormEvaluation(Compiler& compiler, const ExpressionForm& form)
        : compiler_(compiler), form_(form) {}

    // The value of the root, as one Evaluate of the text gives it, appended to `out`.
    void root(std::string& out) {
        if (compiler_.stopped()) {
            return;
        }
        const NestingLevel nesting(VariableStage::of(compiler_).evaluateNesting);
        if (nesting.tooDeep()) {
            failTooDeep();
            return;
        }
        rootContent(out);
    }

    // The same within a level already counted.
    void rootContent(std::string& out) {
        if (!form_.calls.empty() && !makeCalls()) {
            return;
        }
        const FormLevel& level = form_.levels[0];
        switch (level.kind) {
            case FormLevel::Kind::Substitute:
                out += substituted(level);
                return;
            case FormLevel::Kind::Unmatched:
                compiler_.fail(compiler_.text("Compiler.closeWithoutOpen",
                                              compiler_.quote(text(level.begin, level.end))));
                return;
            case FormLevel::Kind::Leaf:
                if (const Variable* made = onlyTemporary(level)) {
                    out += made->value;
                } else if (holesIn(level)) {
                    out += LookupVariable(compiler_, text(level.begin, level.end));
                } else if (const Variable* variable = VariableStage::of(compiler_).varTable.find(
                               view(level), level.hint)) {
                    out += variable->value;
                } else {
                    out += view(level);
                }
                return;
            case FormLevel::Kind::Split:
                rootSplit(level, out);
                return;
            default: {
                Operand result;
                simple(level, result);
                out += result.text();
                return;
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
        const NestingLevel nesting(VariableStage::of(compiler_).evaluateNesting);
        if (nesting.tooDeep()) {
            failTooDeep();
            return;
        }
        const FormLevel& level = form_.levels[index];
        if (level.kind == FormLevel::Kind::Split) {
            split(level, result);
        } else if (level.kind == FormLevel::Kind::Leaf && !holesIn(level)) {
            const Variable* variable =
                VariableStage::of(compiler_).varTable.find(view(level), level.hint);
            if (variable != nullptr) {
                result.view(variable->value, &variable->number);
            } else {
                result.view(view(level), &level.number);
            }
        } else if (const Variable* made = onlyTemporary(level)) {
            result.view(made->value, &made->number);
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
        [[maybe_unused]] const size_t entries =
            VariableStage::of(compiler_).varTable.entries().size();
        operand(level.left, left);
        operand(level.right, right);
        // The operands may view values of the table: no call below the root changes it.
        assert(VariableStage::of(compiler_).varTable.entries().size() == entries);
        if (compiler_.stopped()) {
            return;
        }
        if (level.op == '&') {
            const std::string_view a = left.text();
            const std::string_view b = right.text();
            if (!FitsTextLimit(a.size(), b.size())) {
                FailValueTooLong(compiler_, text(level.begin, level.end));
                return;
            }
            std::string joined;
            joined.reserve(a.size() + b.size());
            joined.append(a).append(b);
            result.own(std::move(joined));
            return;
        }
        if (!IsArithmetic(level.op)) {
            result.own("0");
            return;
        }
        StepFault fault = StepFault::None;
        const double value = ComputeStep(left.number(), level.op, right.number(), fault);
        if (fault != StepFault::None) {
            FailStep(compiler_, fault, text(level.begin, level.end));
            return;
        }
        result.computed(value);
    }

    // A split at the root, its value written straight into `out`.
    void rootSplit(const FormLevel& level, std::string& out) {
        Operand left;
        Operand right;
        [[maybe_unused]] const size_t entries =
            VariableStage::of(compiler_).varTable.entries().size();
        operand(level.left, left);
        operand(level.right, right);
        assert(VariableStage::of(compiler_).varTable.entries().size() == entries);
        if (compiler_.stopped()) {
            return;
        }
        if (level.op == '&') {
            const std::string_view a = left.text();
            const std::string_view b = right.text();
            if (!FitsTextLimit(a.size(), b.size())) {
                FailValueTooLong(compiler_, text(level.begin, level.end));
                return;
            }
            out.append(a).append(b);
            return;
        }
        if (!IsArithmetic(level.op)) {
            out += '0';
            return;
        }
        StepFault fault = StepFault::None;
        const double value = ComputeStep(left.number(), level.op, right.number(), fault);
        if (fault != StepFault::None) {
            FailStep(compiler_, fault, text(level.begin, level.end));
            return;
        }
        AppendNumberText(value, out);
    }

    // Each pair's result kept in a temporary: stored directly rather than through an
    // assignment list of name="result", since a result may hold quotes and commas, which
    // the list would split or strip.
    bool makeCalls() {
        temporaries_.reserve(form_.calls.size());
        for (const FormCall& call : form_.calls) {
            std::string result = callPair(call);
            if (compiler_.stopped()) {
                return false;
            }
            if (!FitsTextLimit(result.size())) {
                FailValueTooLong(compiler_, call.written.empty() ? call.inside : call.written);
                return false;
            }
            const int32_t number = NextTemporary(compiler_);
            if (!VariableStage::of(compiler_).varTable.assignTemporary(number, std::move(result))) {
                compiler_.fail(compiler_.text("Compiler.tableFull", TemporaryName(number)));
                return false;
            }
            temporaries_.push_back(number);
        }
        return true;
    }

    // The pair's result, through the forms of its arguments once they are made.
    std::string callPair(const FormCall& call) {
        if (call.arguments == FormCall::Arguments::NotYet) {
            compiler_.expressions().chargeArguments(ParseCallArguments(call));
        }
        if (call.arguments == FormCall::Arguments::Parsed) {
            return CallWithArgumentForms(compiler_, call.written, call.lowerName,
                                         call.argumentForms);
        }
        return CallBracketPair(compiler_, call.written, call.lowerName, call.inside);
    }

    // The temporary when the level's text is the name of one of this evaluation's
    // temporaries and nothing else, as most arguments and operands that were calls are.
    const Variable* onlyTemporary(const FormLevel& level) const {
        if (level.kind != FormLevel::Kind::Leaf || level.end != level.begin + 1) {
            return nullptr;
        }
        for (size_t k = 0; k < form_.holes.size(); ++k) {
            if (form_.holes[k] == level.begin) {
                return VariableStage::of(compiler_).varTable.temporary(temporaries_[k]);
            }
        }
        return nullptr;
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
                // A hole is read only after the calls made its temporary.
                assert(k < temporaries_.size());
                result.append(form_.text, at, hole - at).append(TemporaryName(temporaries_[k]));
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
        std::string value;
        FormEvaluation(compiler_, form).rootContent(value);
        return value;
    }

    Compiler& compiler_;
    const ExpressionForm& form_;
    std::vector<int32_t> temporaries_;  // the numbers of the calls' temporaries, in order
};

}  // namespace

std::string EvaluateForm(Compiler& compiler, const ExpressionForm& form) {
    std::string value;
    EvaluateFormInto(compiler, form, value);
    return value;
}

void EvaluateFormInto(Compiler& compiler, const ExpressionForm& form, std::string& out) {
    FormEvaluation(compiler, form).root(out);
}

}  // namespace lark
