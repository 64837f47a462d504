#pragma once
// The CAD host of this build: AutoCAD and MicroStation through their automation interfaces
// on Windows; elsewhere neither can run, and attaching always fails.

#include <chrono>
#include <memory>
#include <string>

#include "hosts/cad_host.h"

namespace lark {

// `codepage`: the core's code page as iconv names it; `busyLimit`: how long a call the
// application rejects as busy is tried again.
std::unique_ptr<CadHost> MakeCadHost(const std::string& codepage,
                                     std::chrono::milliseconds busyLimit);

}  // namespace lark
