#pragma once
// The evaluator as it read each text afresh, level by level, before the parsed forms: the
// reference the evaluator is compared against. It calls the same function bodies, names
// the same temporaries and fails with the same messages, through itself all the way down
// (its arguments, groups and substitutions never reach the evaluator under test).

#include <string>
#include <string_view>

namespace lark {

class Compiler;

namespace reference {

std::string Evaluate(Compiler& compiler, std::string_view expression);
std::string SubstituteExpressions(Compiler& compiler, std::string_view text);

}  // namespace reference
}  // namespace lark
