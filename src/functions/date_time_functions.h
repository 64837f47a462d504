#pragma once
// The functions date and time: the current date or time of day of the compile's clock, written
// in the short date or time format of the language file ([Functions] shortDate and
// shortTime, display patterns).

#include <string>
#include <string_view>

#include "compiler/call_args.h"
#include "functions/date_pattern.h"

namespace lark {

class Compiler;

// The month and day names and the short formats of the language file; a missing format
// keeps the default of DateStyle.
DateStyle DateStyleOf(const Compiler& compiler);

std::string DateFunction(Compiler& compiler, const CallArgs& args);
std::string TimeFunction(Compiler& compiler, const CallArgs& args);

}  // namespace lark
