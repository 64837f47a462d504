#pragma once
// What a fuzz input means: a source file, optionally followed by a separator byte and a
// macro module that the source may insert as "m" (insert,m or insert,m.).

#include <cstddef>
#include <cstdint>
#include <string>

#include "compiler/repeat_block.h"

namespace lark::fuzz {

// The repeat bodies one input may compile: an input asking for 46 million repetitions
// once ran for hours, and coverage comes from the kinds of lines, not their number.
constexpr uint64_t kRepetitionsPerInput = 1000;

constexpr char kModuleSeparator = '\0';

struct FuzzFiles {
    std::string source;
    std::string module;
};

// The files of one input; the repetitions are counted afresh from here.
inline FuzzFiles SplitFuzzInput(const uint8_t* data, size_t size) {
    FuzzingRepetitionBudget() = kRepetitionsPerInput;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t separator = input.find(kModuleSeparator);
    if (separator == std::string::npos) {
        return {input, ""};
    }
    return {input.substr(0, separator), input.substr(separator + 1)};
}

}  // namespace lark::fuzz
