#pragma once
// The functions date and time: the current date or time of day of the compile's clock, written
// in the short date or time format of the language file ([Functions] shortDate and
// shortTime, display patterns).

#include <string>
#include <string_view>

#include "compiler/call_args.h"
#include "compiler/call_context.h"
#include "functions/date_pattern.h"

namespace lark {

// The month and day names and the short formats of the language file; a missing format
// keeps the default of DateStyle.
DateStyle DateStyleOf(CallContext context);

std::string DateFunction(CallContext context, const CallArgs& args);
std::string TimeFunction(CallContext context, const CallArgs& args);

}  // namespace lark
