// Placeholder until AutoCAD discovery is built (the discovery developer replaces this
// file): no AutoCAD can be attached, so a script block stops with the discovery message.
#include "compiler/connect_autocad.h"

#include "compiler/compiler.h"

namespace lark {

int ConnectAutoCAD(Compiler& compiler) {
    compiler.fail(compiler.text("Messages.s15", ""));
    return 0;
}

}  // namespace lark
