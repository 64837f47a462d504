#pragma once
// The program's version, as the build names it (the project version of CMakeLists.txt).

#include <string>

namespace lark {

struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;
};

ProgramVersion CurrentVersion();

// "major.minor.revision", for example "2.1.37".
std::string VersionText(const ProgramVersion& version);

}  // namespace lark
