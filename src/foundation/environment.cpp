/*
 * Reads the process environment with getenv, copying the name to null-terminate it.
 */
#include "foundation/environment.h"

#include <cstdlib>

namespace lark {

std::string SystemEnvironmentValue(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    return value ? value : "";
}

}  // namespace lark
