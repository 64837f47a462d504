#pragma once
// The windows live in a module of their own, larkspire-window.so beside the executable
// (larkspire-window.dll on Windows), loaded only when a window or a message box is to be
// shown: command-line mode starts without loading a single Qt library.

#include <optional>

#include "foundation/command_line_boxes.h"

namespace lark {

// The entry points of the module, with C linkage so that they can be looked up by name.
extern "C" {
using RunMainWindowEntry = int (*)(int argc, char** argv);
using CommandLineBoxesEntry = void (*)(int argc, char** argv, CommandLineBoxes* boxes);
using ExportDrawingEntry = int (*)(const char* drawing, const char* svgPath);
}
inline constexpr const char* kRunMainWindowEntry = "LarkspireRunMainWindow";
inline constexpr const char* kCommandLineBoxesEntry = "LarkspireCommandLineBoxes";
inline constexpr const char* kExportDrawingEntry = "LarkspireExportDrawing";

struct WindowModule {
    RunMainWindowEntry runMainWindow = nullptr;
    CommandLineBoxesEntry commandLineBoxes = nullptr;
    // larkspire --draw: the picture of a drawing, painted by Qt without a window.
    ExportDrawingEntry exportDrawing = nullptr;
};

// The module beside the executable (or in ../lib/larkspire/modules of an installed tree), loaded
// once and kept; nothing when the program was built without its windows.
std::optional<WindowModule> LoadWindowModule();

}  // namespace lark
