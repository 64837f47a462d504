#pragma once
// Where a workbook named in a source is: an absolute name as it stands, a relative one in
// the project's excel folder first, then in the project folder. An empty extension is xls.
// A name holding a control byte is refused (the run stops with Output.nameControl).

#include <string>
#include <string_view>

#include "compiler/call_context.h"

namespace lark {

// The full path of the workbook; "" when it exists in neither place, and then the run is
// stopped with Outputs.s8 and the file name.
std::string ResolveWorkbookPath(CallContext context, std::string_view name);

}  // namespace lark
