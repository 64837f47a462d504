#pragma once
// getlispvar and getacadvar: values that the running AutoCAD computes or holds, from the
// instance that discovery chooses (a discovery that finds none stops the compile).

#include <string>
#include <string_view>

#include "compiler/call_args.h"
#include "compiler/call_context.h"

namespace lark {

// getlispvar(expression): AutoCAD evaluates the AutoLISP expression into the system
// variable USERS5, which is read once AutoCAD is quiescent and then given back its old
// value. Empty when an automation call fails.
std::string GetLispVarFunction(CallContext context, const CallArgs& args);

// getacadvar(variable): the system variable of the active drawing; empty when it cannot
// be read.
std::string GetAcadVarFunction(CallContext context, const CallArgs& args);

}  // namespace lark
