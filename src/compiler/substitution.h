#pragma once
// The substitution of bar expressions part way through, so that a line whose expressions
// were found beforehand (see line_templates.h) goes on exactly as a line searched afresh
// once a value brings bars of its own.

#include <cstddef>
#include <string>
#include <string_view>

namespace lark {

class Compiler;

// A value that re-creates bars would be substituted forever; these bound one text.
constexpr size_t kMaxReplacements = 100000;
constexpr size_t kMaxCopiedBytes = size_t{256} << 20;

struct SubstitutionState {
    std::string text;         // the text searched for bars from `from` on
    std::string done;         // the finished part: nothing in it is substituted again
    size_t from = 0;          // where the unfinished part of `text` begins
    size_t replacements = 0;  // the expressions replaced so far
    size_t copied = 0;        // the bytes of text rebuilt after values with bars
};

// The substitution of `original` (named in the messages) from `state` to its end: every
// |expression| of the unfinished part replaced by its value, searching again from the
// start of a value that holds bars.
std::string ContinueSubstitution(Compiler& compiler, std::string_view original,
                                 SubstitutionState state);

}  // namespace lark
