#pragma once
// The built-in functions a compile knows, by name, in the order the dispatcher tests them.
// The compiler owns the table; the functions folder (and every later provider of
// functions) registers its bodies into it.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "compiler/call_args.h"

namespace lark {

class CallContext;

// A function body: the result text of one call. A body that cannot work with its
// arguments fails the compile (usually through FailCall) and returns "".
using FunctionBody = std::string (*)(CallContext context, const CallArgs& args);

class FunctionTable {
  public:
    // A name already in the table gets the new body in its place; a new name is tested
    // after all the others. Names are given in lower case.
    void add(std::string_view name, FunctionBody body);

    // The body of the first entry with this lower-case name; nullptr when there is none.
    FunctionBody find(std::string_view name) const;

    bool empty() const { return entries_.empty(); }
    // The names in the order they are tested.
    std::vector<std::string> names() const;

  private:
    std::vector<std::pair<std::string, FunctionBody>> entries_;
};

}  // namespace lark
