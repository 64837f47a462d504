/*
 * Turns the version numbers that the build defines as macros into a value and its dotted text;
 * without the major number, compilation stops.
 */
#include "foundation/version.h"

#ifndef LARKSPIRE_VERSION_MAJOR
#error "The build defines LARKSPIRE_VERSION_MAJOR, _MINOR and _PATCH from the project version."
#endif

namespace lark {

ProgramVersion CurrentVersion() {
    return {LARKSPIRE_VERSION_MAJOR, LARKSPIRE_VERSION_MINOR, LARKSPIRE_VERSION_PATCH};
}

std::string VersionText(const ProgramVersion& version) {
    return std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
           std::to_string(version.revision);
}

}  // namespace lark
