#pragma once
// Finding and attaching the AutoCAD instance that scripts and AutoCAD values talk to.

namespace lark {

class Compiler;

// Chooses the instance by the variable g_acadver (LATEST, OLDEST, MIA or a product year;
// LATEST when unset) among the running acad.exe processes, writes the diagnostic log and
// sets compiler.attached.acadApp. Returns 1 on success; 0 on failure, with the compile failed.
int ConnectAutoCAD(Compiler& compiler);

}  // namespace lark
