#pragma once
// A module inserted with a value for `repeat`: its part before the line "repeat" once, the
// part up to "endrepeat" (the body) once per repetition, the part after it once.

#include <cstdint>
#include <optional>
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

// The bodies the repeat loops of the process may still compile, for the fuzz targets: they
// set it before each input, so that one asking for millions of repetitions ends in good
// time, its loops left short once it is spent. Unset in the program, whose loops run
// what the user asks.
std::optional<uint64_t>& FuzzingRepetitionBudget();

}  // namespace lark
