#pragma once

#include <cstddef>

namespace lark {

// The longest text the program holds as one line or one value: a source line, a line the
// engine reads, a variable's value, a compiled line, a line read by input(). A longer one
// is refused with a message where it arises, so hostile or runaway input stops in memory
// bounded by this limit instead of exhausting the machine. Named in the README.
constexpr std::size_t kMaxTextBytes = std::size_t{16} << 20;

}  // namespace lark
