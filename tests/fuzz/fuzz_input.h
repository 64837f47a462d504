#pragma once
// What a fuzz input means: a source file, optionally followed by a separator byte and a
// macro module that the source may insert as "m" (insert,m or insert,m.).

#include <cstddef>
#include <cstdint>
#include <string>

namespace lark::fuzz {

constexpr char kModuleSeparator = '\0';

struct FuzzFiles {
    std::string source;
    std::string module;
};

inline FuzzFiles SplitFuzzInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t separator = input.find(kModuleSeparator);
    if (separator == std::string::npos) {
        return {input, ""};
    }
    return {input.substr(0, separator), input.substr(separator + 1)};
}

}  // namespace lark::fuzz
