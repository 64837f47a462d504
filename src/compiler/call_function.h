#pragma once
// The function dispatcher: the bracket pair at openPos..closePos of `text` (0-based) is a
// call when a function name stands in front of it, otherwise a group.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lark {

class Compiler;
struct ExpressionForm;

// Returns the result text and moves openPos back to the first character of the function
// name (unchanged for a group, whose result is the value of the bracketed text).
std::string CallFunction(Compiler& compiler, const std::string& text, size_t& openPos,
                         size_t closePos);

// The value of the pair `written(inside)`: for an empty name the value of `inside`,
// otherwise the result of the function named `lowerName` (the name in lower case; an
// unknown name gives ""), called with the evaluated arguments.
std::string CallBracketPair(Compiler& compiler, std::string_view written,
                            std::string_view lowerName, std::string_view inside);

// The same for a pair whose arguments were split and parsed beforehand (`arguments`: one
// form each, as SplitArgs splits `inside`, at most kMaxFields; of a group: of `inside`).
std::string CallWithArgumentForms(Compiler& compiler, std::string_view written,
                                  std::string_view lowerName,
                                  const std::vector<ExpressionForm>& arguments);

}  // namespace lark
