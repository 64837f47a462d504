#pragma once
// A module inserted with a value for `repeat`: its part before the line "repeat" once, the
// part up to "endrepeat" (the body) once per repetition, the part after it once.

#include <string>

namespace lark {

class Compiler;
struct OpenSource;

// `repeatValue` is the value of `repeat` after the inserting line's parameters: a count,
// "each" followed by the number of names of the last each function, "single" or "double"
// (one repetition per data line or per pair of data lines read from `inserting`), or a
// text that sorts before "0", which compiles the whole module once.
void InsertRepeatedModule(Compiler& compiler, OpenSource& inserting, const std::string& module,
                          const std::string& params, const std::string& repeatValue);

}  // namespace lark
