#pragma once
// Starting programs on Windows with CreateProcessW.

#ifdef _WIN32

#include "foundation/program_launcher.h"

namespace lark {

class CreateProcessLauncher : public ProgramLauncher {
  public:
    // The arguments are joined by JoinCommandLine, so the program splits them back exactly;
    // a program name without a folder is searched as CreateProcessW searches it. 0 when
    // the program was started, otherwise the Windows error code.
    int Start(const std::vector<std::string>& arguments) override;
};

}  // namespace lark

#endif
