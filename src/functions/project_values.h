#pragma once
// getparam and sheets: values of the MX project and its files.

#include <string>
#include <string_view>

#include "compiler/call_args.h"
#include "compiler/call_context.h"

namespace lark {

// getparam(name), the name trimmed and in any case: "projectdir" the project folder,
// "mmdname" the engine's command line before its ".mmd", "currentdpf" the rest of the
// line after "CurrentDPF=" in the file the command line names; any other name the first
// of the engine's parameter groups 1 to 7 that has it. Empty when there is none.
std::string GetParamFunction(CallContext context, const CallArgs& args);

// sheets(name): the sheet count (byte 121) of the drawing parameter file name.dpf in the
// project folder; 0 for an empty name and for a file that cannot be read.
std::string SheetsFunction(CallContext context, const CallArgs& args);

// The value after the first "CurrentDPF=" of the content, up to the end of its line (at
// most 256 characters), without blanks around it; "" when there is none.
std::string CurrentDpfValue(std::string_view content);

}  // namespace lark
