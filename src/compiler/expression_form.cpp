#include "compiler/expression_form.h"

#include <algorithm>

#include "compiler/evaluator.h"
#include "compiler/fields.h"
#include "compiler/identifier.h"
#include "compiler/line_fields.h"
#include "foundation/text.h"

namespace lark {

namespace {

constexpr size_t npos = std::string_view::npos;
constexpr std::string_view kOperatorsWeakestFirst = "&+-*/^";

// Stands for the name of a temporary in a reduced text. Like the name ("zTMP" and digits)
// it is no blank, quote, bracket, bar or operator, the only bytes the reading of a text
// looks at, so the text splits where the text with the names in it splits.
constexpr char kTemporaryStandIn = 'z';

// The last occurrence of the weakest operator present in text[begin, end), unless it is
// the last character; npos when nothing splits the text.
size_t FindSplit(std::string_view text, size_t begin, size_t end, char& op) {
    size_t last[kOperatorsWeakestFirst.size()] = {npos, npos, npos, npos, npos, npos};
    for (size_t i = begin; i < end; ++i) {
        const size_t k = kOperatorsWeakestFirst.find(text[i]);
        if (k != npos) {
            last[k] = i;
        }
    }
    for (size_t k = 0; k < kOperatorsWeakestFirst.size(); ++k) {
        if (last[k] != npos && last[k] + 1 < end) {
            op = kOperatorsWeakestFirst[k];
            return last[k];
        }
    }
    return npos;
}

// How deep the bracket pairs of the text nest: every pair that matches is one level of
// Evaluate inside the one around it, so a text nested deeper than the evaluator takes
// fails there for certain. Counted before any pair is reduced, since each reduced level
// copies the text inside it: a million brackets would take memory in proportion to the
// square of the line before the evaluator got that deep.
int PairNesting(std::string_view text) {
    // The pairs reduced are those right of the last ")" without its "(".
    size_t from = 0;
    size_t waiting = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') {
            ++waiting;
        } else if (text[i] == ')') {
            if (waiting == 0) {
                from = i + 1;
            } else {
                --waiting;
            }
        }
    }
    // From the right every ")" there has its "(": the ")" still open at one are the pairs
    // around it.
    int depth = 0;
    int deepest = 0;
    for (size_t i = text.size(); i-- > from;) {
        if (text[i] == ')') {
            deepest = std::max(deepest, ++depth);
        } else if (text[i] == '(' && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

class Parser {
  public:
    explicit Parser(ExpressionForm& form) : form_(form) {}

    // The root from its bracket pairs on: the pairs, then the operators.
    void pairsAndOperators() {
        if (form_.text.find(')') == npos) {
            body(0, 0, form_.text.size(), 1);
            return;
        }
        if (PairNesting(form_.text) > kMaxEvaluateNesting) {
            set(0, FormLevel::Kind::TooDeep, 0, form_.text.size());
            return;
        }
        if (!reducePairs()) {
            set(0, FormLevel::Kind::Unmatched, 0, form_.text.size());
            return;
        }
        body(0, 0, form_.text.size(), 1);
    }

  private:
    void set(size_t index, FormLevel::Kind kind, size_t begin, size_t end) {
        FormLevel& level = form_.levels[index];
        level.kind = kind;
        level.begin = begin;
        level.end = end;
    }

    // Every bracket pair of the text replaced by the stand-in of its temporary, the pair
    // with the last ")" first; false at a ")" without its "(", the text then as it stands
    // at that moment.
    bool reducePairs() {
        std::string& text = form_.text;
        for (size_t close = text.rfind(')'); close != npos; close = text.rfind(')')) {
            const size_t open = MatchParen(text, close, -1);
            if (open == npos) {
                return false;
            }
            size_t nameStart = open;
            while (nameStart > 0 && IsIdentifierByte(text[nameStart - 1])) {
                --nameStart;
            }
            std::string written = text.substr(nameStart, open - nameStart);
            std::string lowerName = ToLower(written);
            FormCall call;
            call.written = std::move(written);
            call.lowerName = std::move(lowerName);
            call.inside = text.substr(open + 1, close - open - 1);
            form_.calls.push_back(std::move(call));
            // The holes so far lie right of the pair, which shrinks to one byte.
            for (size_t& hole : form_.holes) {
                hole -= close - nameStart;
            }
            form_.holes.push_back(nameStart);
            text.replace(nameStart, close + 1 - nameStart, 1, kTemporaryStandIn);
        }
        return true;
    }

    // A split or a leaf. The text of a level below the root holds no bar and no ")": the
    // root substitutes its bars and reduces its pairs before it splits.
    void body(size_t index, size_t begin, size_t end, int depth) {
        char op = 0;
        const size_t split = FindSplit(form_.text, begin, end, op);
        if (split == npos) {
            set(index, FormLevel::Kind::Leaf, begin, end);
            return;
        }
        set(index, FormLevel::Kind::Split, begin, end);
        form_.levels[index].op = op;
        const size_t left = level(begin, split, depth + 1);
        const size_t right = level(split + 1, end, depth + 1);
        form_.levels[index].left = left;
        form_.levels[index].right = right;
    }

    // A level below the root, as Evaluate reads the text of one side of a split.
    size_t level(size_t begin, size_t end, int depth) {
        const size_t index = form_.levels.size();
        form_.levels.emplace_back();
        if (depth > kMaxEvaluateNesting) {
            set(index, FormLevel::Kind::TooDeep, begin, end);
            return index;
        }
        const std::string& text = form_.text;
        while (begin < end && text[begin] == ' ') {
            ++begin;
        }
        while (end > begin && text[end - 1] == ' ') {
            --end;
        }
        if (end - begin == 1 && text[begin] == '"') {
            set(index, FormLevel::Kind::LoneQuote, begin, end);
        } else if (end - begin >= 2 && text[begin] == '"' && text[end - 1] == '"') {
            set(index, FormLevel::Kind::Literal, begin, end);
        } else {
            body(index, begin, end, depth);
        }
        return index;
    }

    ExpressionForm& form_;
};

}  // namespace

size_t ExpressionForm::bytes() const {
    size_t total = sizeof(ExpressionForm) + text.capacity() + holes.capacity() * sizeof(size_t) +
                   levels.capacity() * sizeof(FormLevel);
    for (const FormCall& call : calls) {
        total += sizeof(FormCall) + call.written.capacity() + call.lowerName.capacity() +
                 call.inside.capacity();
    }
    return total;
}

size_t ParseCallArguments(const FormCall& call) {
    // Beyond this the text is read each time, as the texts of few calls are: a kept form
    // stays within a few times the size of its text.
    constexpr size_t kMaxArgumentText = 160;
    call.arguments = FormCall::Arguments::FromText;
    const std::string_view inside = call.inside;
    if (inside.size() > kMaxArgumentText) {
        return 0;
    }
    std::vector<std::string_view> texts;
    if (call.written.empty()) {
        texts.push_back(inside);
    }
    for (size_t start = 0; !call.written.empty() && !inside.empty();) {
        const std::optional<size_t> end = NextField(inside, start);
        if (!end || texts.size() == static_cast<size_t>(kMaxFields)) {
            return 0;
        }
        texts.push_back(inside.substr(start, *end - start));
        if (*end + 1 >= inside.size()) {
            break;
        }
        start = *end + 1;
    }
    size_t bytes = 0;
    call.argumentForms.reserve(texts.size());
    for (const std::string_view text : texts) {
        call.argumentForms.push_back(ParseExpression(text));
        bytes += call.argumentForms.back().bytes();
    }
    call.arguments = FormCall::Arguments::Parsed;
    return bytes;
}

ExpressionForm ParseExpression(std::string_view text) {
    ExpressionForm form;
    form.text = Trim(text);
    form.levels.emplace_back();
    FormLevel& root = form.levels[0];
    const std::string& trimmed = form.text;
    root.end = trimmed.size();
    if (trimmed == "\"") {
        root.kind = FormLevel::Kind::LoneQuote;
    } else if (trimmed.size() >= 2 && trimmed.front() == '"' && trimmed.back() == '"') {
        root.kind = FormLevel::Kind::Literal;
    } else if (trimmed.find('|') != npos) {
        root.kind = FormLevel::Kind::Substitute;
    } else {
        Parser(form).pairsAndOperators();
    }
    return form;
}

ExpressionForm ParseSubstituted(std::string text) {
    ExpressionForm form;
    form.text = std::move(text);
    form.levels.emplace_back();
    Parser(form).pairsAndOperators();
    return form;
}

}  // namespace lark
