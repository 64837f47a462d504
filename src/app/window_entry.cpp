// The entry points of the window module: the main window, the message boxes of
// command-line mode, and the picture of a drawing as SVG. Their names and types are the ones
// app/window_module.h looks up.

#include <cstdio>
#include <exception>

#include "foundation/uncaught_error.h"
#include "mainwindow/window_command_line_boxes.h"
#include "mainwindow/window_start.h"
#include "quicklong/drawing_export.h"

extern "C" __attribute__((visibility("default"))) int LarkspireRunMainWindow(int argc,
                                                                             char** argv) {
    // No exception crosses into the program, whose runtime is not the module's.
    try {
        return lark::RunMainWindow(argc, argv);
    } catch (...) {
        const std::string message =
            lark::UncaughtErrorMessage(lark::FindInstalledTexts().texts, std::current_exception());
        std::fprintf(stderr, "%s\n", message.c_str());
        return lark::kUncaughtErrorExit;
    }
}

extern "C" __attribute__((visibility("default"))) void LarkspireCommandLineBoxes(
    int argc, char** argv, lark::CommandLineBoxes* boxes) {
    *boxes = lark::WindowCommandLineBoxes(argc, argv);
}

extern "C" __attribute__((visibility("default"))) int LarkspireExportDrawing(const char* drawing,
                                                                             const char* svgPath) {
    return lark::ExportDrawing(drawing, svgPath);
}
