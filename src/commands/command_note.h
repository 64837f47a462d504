#pragma once
// A note that a command writes into the output for the user: a key of the language file
// and the texts for its %1 and %2, so the pure computations need no language texts.

#include <string>

namespace lark {

struct CommandNote {
    std::string key;  // "Commands.xxx"
    std::string first;
    std::string second;
};

}  // namespace lark
