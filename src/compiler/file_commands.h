#pragma once
// kill,FILE and copyfile,FROM,TO: deleting and copying files of the project folder after
// the output compiled so far has run. The names are paths inside the project folder (see
// IsProjectFileName); any other name stops the compile. A file that cannot be deleted or
// copied gives two note lines in the output, and the compile goes on.

#include "compiler/directives.h"

namespace lark {

LineResult KillFile(Compiler& compiler, OpenSource& source, const LineFields& fields);
// Replaces an existing target; a file copied onto itself is left as it is.
LineResult CopyFile(Compiler& compiler, OpenSource& source, const LineFields& fields);

}  // namespace lark
