// larkspire with an entry runs it without a window; without one it opens the main window
// (in a build without the window it prints its usage).

#include <clocale>
#include <cstdio>
#include <string>

#include "app/command_line.h"
#ifdef LARKSPIRE_WITH_WINDOW
#include "mainwindow/window_start.h"
#endif

int main(int argc, char** argv) {
    if (argc <= 1) {
#ifdef LARKSPIRE_WITH_WINDOW
        return lark::RunMainWindow(argc, argv);
#endif
    }
    // Numbers are written with the decimal separator of the user's locale.
    std::setlocale(LC_NUMERIC, "");
    std::string entry;
    for (int i = 1; i < argc; ++i) {
        entry += (i > 1 ? " " : "") + std::string(argv[i]);
    }
    return lark::RunCommandLine(entry);
}
