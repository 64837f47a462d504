#pragma once
// Finding and attaching the AutoCAD instance that scripts and AutoCAD values talk to.

#include <memory>

#include "hosts/cad_host.h"

namespace lark {

class Compiler;

// Chooses the instance by the variable g_acadver (LATEST, OLDEST, MIA or a product year;
// LATEST when unset) among the running acad.exe processes, writes the diagnostic log and
// attaches it. Returns the instance attached, which the caller releases after use; nullptr
// when none could be, with the compile failed.
std::unique_ptr<AcadApplication> ConnectAutoCAD(Compiler& compiler);

// Waits until AutoCAD has carried out what was sent to it. A question that fails means
// AutoCAD is gone, and nothing is left to wait for. The wait is bounded by [Automation]
// scriptWait= of Larkspire.ini (seconds, 600 when missing): an AutoCAD still busy then
// fails the compile, and the result is false.
bool WaitUntilQuiescent(Compiler& compiler, AcadApplication& acad);

}  // namespace lark
