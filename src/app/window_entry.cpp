// The entry points of the window module: the main window, the message boxes of
// command-line mode, and the picture of a drawing as SVG. Their names and types are the ones
// app/window_module.h looks up.

#include <cstdio>
#include <exception>

#include "foundation/uncaught_error.h"
#include "mainwindow/window_command_line_boxes.h"
#include "mainwindow/window_start.h"
#include "quicklong/drawing_export.h"

// Exported by name: on Windows only these leave the DLL, not the whole static Qt inside it.
#ifdef _WIN32
#define LARKSPIRE_MODULE_ENTRY extern "C" __declspec(dllexport)
#else
#define LARKSPIRE_MODULE_ENTRY extern "C" __attribute__((visibility("default")))
#endif

#ifdef _WIN32
#include <windows.h>

namespace {

// larkspire.exe is a console program, for its command-line mode; started from Explorer or
// the Start menu it gets a console window of its own, which the main window has no use
// for. A console shared with the shell that started it stays.
void LeaveOwnConsole() {
    DWORD processes[2];
    if (::GetConsoleProcessList(processes, 2) == 1) {
        ::FreeConsole();
    }
}

}  // namespace
#endif

LARKSPIRE_MODULE_ENTRY int LarkspireRunMainWindow(int argc, char** argv) {
#ifdef _WIN32
    LeaveOwnConsole();
#endif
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

LARKSPIRE_MODULE_ENTRY void LarkspireCommandLineBoxes(int argc, char** argv,
                                                      lark::CommandLineBoxes* boxes) {
    *boxes = lark::WindowCommandLineBoxes(argc, argv);
}

LARKSPIRE_MODULE_ENTRY int LarkspireExportDrawing(const char* drawing, const char* svgPath) {
    return lark::ExportDrawing(drawing, svgPath);
}
