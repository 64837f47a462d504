#pragma once
// Finding and attaching the AutoCAD instance that scripts and AutoCAD values talk to.

namespace lark {

class AcadApplication;
class Compiler;

// Chooses the instance by the variable g_acadver (LATEST, OLDEST, MIA or a product year;
// LATEST when unset) among the running acad.exe processes, writes the diagnostic log and
// sets compiler.attached.acadApp. Returns 1 on success; 0 on failure, with the compile failed.
int ConnectAutoCAD(Compiler& compiler);

// Waits until AutoCAD has carried out what was sent to it. A question that fails means
// AutoCAD is gone, and nothing is left to wait for.
void WaitUntilQuiescent(AcadApplication& acad);

}  // namespace lark
