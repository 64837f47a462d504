#pragma once
// Environment values, asked through a lookup so that tests can supply their own.

#include <functional>
#include <string>
#include <string_view>

namespace lark {

// The value of an environment variable; "" when it is not set.
using EnvironmentLookup = std::function<std::string(std::string_view name)>;

// The environment of this process.
std::string SystemEnvironmentValue(std::string_view name);

}  // namespace lark
