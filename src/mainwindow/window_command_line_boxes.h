#pragma once
// The message boxes of command-line mode, shown when a display is there to show them.

#include "foundation/command_line_boxes.h"

namespace lark {

// Boxes that open a Qt application on first use; nothing else of the window is started.
CommandLineBoxes WindowCommandLineBoxes(int argc, char** argv);

}  // namespace lark
