// The entry points of the window module (see window_module.h): the main window, and the
// message boxes of command-line mode.

#include "app/window_module.h"
#include "mainwindow/command_line_boxes.h"
#include "mainwindow/window_start.h"

extern "C" __attribute__((visibility("default"))) int LarkspireRunMainWindow(int argc,
                                                                             char** argv) {
    return lark::RunMainWindow(argc, argv);
}

extern "C" __attribute__((visibility("default"))) void LarkspireCommandLineBoxes(
    int argc, char** argv, lark::CommandLineBoxes* boxes) {
    *boxes = lark::WindowCommandLineBoxes(argc, argv);
}
