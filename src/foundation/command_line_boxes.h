#pragma once

#include <functional>
#include <string>

namespace lark {

struct Session;

// Message boxes for command-line mode, where a display can show them. The message goes to
// standard error as well, whether a box is shown or not.
struct CommandLineBoxes {
    // A start-up failure, in the program's own message window.
    std::function<void(const Session&, const std::string& message)> startupFailed;
    // The message of a stopped run, in a warning box titled Messages.s4.
    std::function<void(const Session&, const std::string& message)> runStopped;
};

}  // namespace lark
