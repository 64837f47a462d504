#pragma once
// Files that the source names in the project folder: print files, the files that kill and
// copyfile delete and copy, the listings of the earthwork fill. Every such name is a
// ProjectPath (foundation/project_path.h); here are the compiler's own additions.

#include <string_view>

#include "compiler/call_context.h"
#include "foundation/project_path.h"

namespace lark {

// The name of a file kill deletes or copyfile reads or writes: a ProjectPath, and none of
// the compiled pieces (a name ending in tmpinput.txt, .scr or .key, in any folder).
Result<ProjectPath, NameFault> FileCommandName(std::string_view name);

// The message that refuses `name` for `fault`: the text `outsideKey` with the name (and
// `second`) for a name outside the project, Output.nameControl for a control byte.
std::string NameFaultText(const LanguageTexts& texts, NameFault fault, std::string_view name,
                          std::string_view outsideKey, std::string_view second = {});

// Whether the name holds a control byte, with the compile failed by Output.nameControl;
// for the names that need not lie in the project (insert, workbooks).
bool RefuseControlBytes(CallContext context, std::string_view name);

}  // namespace lark
