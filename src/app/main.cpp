// larkspire with an entry runs it without a window (a failure is shown in a message box
// too when a display is there). Without one it opens the main window when there is a
// display to show it on; otherwise (and in a build without the window) it prints its usage.

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/command_line.h"
#ifdef LARKSPIRE_WITH_WINDOW
#include "mainwindow/window_command_line_boxes.h"
#include "mainwindow/window_start.h"
#endif

namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// An X or Wayland display, or a Qt platform chosen by hand (such as offscreen).
bool DisplayAvailable() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv) {
#ifdef LARKSPIRE_WITH_WINDOW
    if (argc <= 1 && DisplayAvailable()) {
        return lark::RunMainWindow(argc, argv);
    }
#endif
    // Number texts are read with the user's decimal separator too; they are always written
    // with a point.
    std::setlocale(LC_NUMERIC, "");
    std::string entry;
    for (int i = 1; i < argc; ++i) {
        entry += (i > 1 ? " " : "") + std::string(argv[i]);
    }
    lark::CommandLineBoxes boxes;
#ifdef LARKSPIRE_WITH_WINDOW
    // Where a display is there, a stopped run is also shown in a box, as in the window.
    if (DisplayAvailable()) {
        boxes = lark::WindowCommandLineBoxes(argc, argv);
    }
#endif
    return lark::RunCommandLine(entry, boxes);
}
