#pragma once
// The parsed form of one expression text: where Evaluate splits it, worked out once. Where
// a text splits (its quoted ends, its bracket pairs, the last occurrence of the weakest
// operator, its leaves) depends on the text alone, never on a variable or on the table of
// functions, so one form serves every later evaluation of the same text. What depends on
// the state (the variables at the leaves, the calls, the arithmetic, the temporaries) is
// done by the evaluator each time, in the order the recursive reading of the text does it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/number_text.h"
#include "compiler/variable_table.h"

namespace lark {

// Every bracket level and every operator split of an expression is one level of Evaluate
// calling itself. Far beyond any written expression, but well before the stack runs out,
// a text nested deeper stops the compile.
constexpr int kMaxEvaluateNesting = 2000;

struct ExpressionForm;

// A bracket pair, reduced before the operators are looked at: the name written in front
// of the "(" (empty for a group) and the text between the brackets. Its result goes into
// the next temporary, whose name then stands where the pair and its name stood.
struct FormCall {
    std::string written;
    std::string lowerName;
    std::string inside;
    // The parsed forms of the arguments as SplitArgs splits `inside` (of a group: of
    // `inside` itself), made when the pair is first evaluated; how `inside` splits
    // depends on its text alone. Not made for a long `inside`, or one that does not split
    // into at most kMaxFields arguments: the pair is then evaluated from its text.
    enum class Arguments : uint8_t { NotYet, Parsed, FromText };
    mutable Arguments arguments = Arguments::NotYet;
    // No default member initialiser: it would make clang instantiate the vector while
    // ExpressionForm is still incomplete.
    mutable std::vector<ExpressionForm> argumentForms;
};

// One level of Evaluate: the text of the level is text[begin, end) of its form.
struct FormLevel {
    enum class Kind : uint8_t {
        LoneQuote,   // the text is one double quote: a failure
        Literal,     // "...": the text between the quotes
        Substitute,  // holds bars: substituted first, then read as it has become
        Leaf,        // a variable's value, or the text itself
        Split,       // left op right
        Unmatched,   // a ")" without its "(" (after the pairs to its right were reduced)
        TooDeep,     // nested beyond what the evaluator takes: a failure
    };
    Kind kind = Kind::Leaf;
    char op = 0;
    size_t begin = 0;
    size_t end = 0;
    size_t left = 0;  // the levels of a split
    size_t right = 0;
    // Where the leaf's name was found last: a form is evaluated again and again, and its
    // leaves name the same variables each time.
    mutable LookupHint hint;
    // The number of the level's own text (a leaf that names no variable, a literal).
    RememberedNumber number;
};

struct ExpressionForm {
    // The text of the root level: trimmed (unless read after a substitution) and with
    // every reduced pair replaced by one stand-in byte for its temporary.
    std::string text;
    // The reduced pairs, in the order they are evaluated: the pair with the last ")" first.
    std::vector<FormCall> calls;
    // Where the temporary of calls[k] stands in `text`; descending, since each pair lies
    // left of the one reduced before it.
    std::vector<size_t> holes;
    std::vector<FormLevel> levels;  // levels[0] is the root

    // Roughly what the form holds in memory, for the bound of a cache of forms.
    size_t bytes() const;
};

// The argument forms of the call made (see FormCall), or left to be read from its text.
// Fills call.argumentForms and returns the bytes they took.
size_t ParseCallArguments(const FormCall& call);

// The form of a text as Evaluate receives it.
ExpressionForm ParseExpression(std::string_view text);

// The form of a text just substituted by the root level of another form: read from its
// bracket pairs on, neither trimmed nor tested for quotes again.
ExpressionForm ParseSubstituted(std::string text);

}  // namespace lark
