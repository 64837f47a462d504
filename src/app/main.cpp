// larkspire with an entry runs it without a window (a failure is shown in a message box
// too when a display is there). Without one it opens the main window when there is a
// display to show it on; otherwise (and in a build without the window) it prints its usage.
// The options (--help, --version, -D, --compile-only, ...) are in app/command_line_options.h.

#ifndef _WIN32
#include <unistd.h>
#endif

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/console_text.h"
#include "app/long_section_option.h"
#include "app/select_option.h"
#include "app/window_module.h"
#include "foundation/uncaught_error.h"

namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// An X or Wayland display, or a Qt platform chosen by hand (such as offscreen).
bool DisplayAvailable() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM");
}

// Where the main window can be shown. Windows always has its desktop; the boxes of
// command-line mode are left to DisplayAvailable there, so that a run from a script or a
// console says what went wrong in the console only.
bool WindowCanBeShown() {
#ifdef _WIN32
    return true;
#else
    return DisplayAvailable();
#endif
}

// Where a display is there, a failed start and a stopped run are also shown in a box, as in
// the window; the window module is loaded only when a box is to be shown.
lark::CommandLineBoxes BoxesOnFirstUse(int argc, char** argv) {
    using Show = void (*)(const lark::CommandLineBoxes&, const lark::Session&, const std::string&);
    const auto opened = [argc, argv](Show show) {
        return [argc, argv, show](const lark::Session& session, const std::string& message) {
            if (const std::optional<lark::WindowModule> window = lark::LoadWindowModule()) {
                lark::CommandLineBoxes boxes;
                window->commandLineBoxes(argc, argv, &boxes);
                show(boxes, session, message);
            }
        };
    };
    lark::CommandLineBoxes boxes;
    boxes.startupFailed =
        opened([](const lark::CommandLineBoxes& shown, const lark::Session& session,
                  const std::string& message) { shown.startupFailed(session, message); });
    boxes.runStopped =
        opened([](const lark::CommandLineBoxes& shown, const lark::Session& session,
                  const std::string& message) { shown.runStopped(session, message); });
    return boxes;
}

// Whether standard error is a terminal someone reads. On Windows every console program has
// a console, its own when started from Explorer: the display alone decides there.
bool StartedFromTerminal() {
#ifdef _WIN32
    return false;
#else
    return ::isatty(STDERR_FILENO) != 0;
#endif
}

// A stopped run's message is shown in a box as well where someone may not see standard
// error: a run started from the desktop or a file manager, not one started from a terminal
// or a script that waits for its end. --message-box and --no-message-box choose.
bool MessageBoxesWanted(const lark::CommandLineOptions& options) {
    using Choice = lark::CommandLineOptions::MessageBox;
    if (options.action != lark::CommandLineOptions::Action::Run || options.compileOnly ||
        options.messageBox == Choice::Never || !DisplayAvailable()) {
        return false;
    }
    return options.messageBox == Choice::Always || !StartedFromTerminal();
}

// What the program wrote to standard output must have arrived: a full disk or a closed
// pipe is a failure (exit 1, 2 for the help and the version), never a success.
int CheckStandardOutput(const lark::CommandLineOptions& options, int code) {
    errno = 0;
    // A run that stopped has said why, the failed write to standard output included.
    if ((std::fflush(stdout) == 0 && std::ferror(stdout) == 0) || code != 0) {
        return code;
    }
    const int error = errno;
    const lark::InstalledTexts installed = lark::FindInstalledTexts();
    std::cerr << lark::ForConsole(lark::ProgramMessage(installed.texts.text(
                                      "Cli.writeFailed", error != 0 ? std::strerror(error) : "")),
                                  installed.codepage)
              << std::endl;
    using Action = lark::CommandLineOptions::Action;
    const bool informative = options.action == Action::Help || options.action == Action::Version;
    return code != 0 ? code : informative ? lark::kStartupFailed : lark::kRunStopped;
}

int RunProgram(const lark::CommandLineOptions& options, int argc, char** argv) {
    // --draw DRAWING FILE.svg: the picture of a drawing, which the window module paints.
    if (options.action == lark::CommandLineOptions::Action::Draw) {
        if (const std::optional<lark::WindowModule> window = lark::LoadWindowModule()) {
            return window->exportDrawing(options.drawing.c_str(), options.drawingFile.c_str());
        }
        std::fprintf(stderr, "larkspire: built without its windows: --draw is not there\n");
        return lark::kStartupFailed;
    }
    // --long-section DOCUMENT.lkd: drawn as the long-section window's Draw draws it.
    if (options.action == lark::CommandLineOptions::Action::LongSection) {
        std::setlocale(LC_NUMERIC, "");
        return lark::DrawLongSectionDocument(options.document);
    }
    // --select FILE: the window starts on the file, as on the one used last.
    if (options.action == lark::CommandLineOptions::Action::Window && !options.selected.empty()) {
        lark::RememberSelection(options.selected);
    }
    if (options.action == lark::CommandLineOptions::Action::Window && WindowCanBeShown()) {
        if (const std::optional<lark::WindowModule> window = lark::LoadWindowModule()) {
            return window->runMainWindow(argc, argv);
        }
    }
    // Number texts are read with the user's decimal separator too; they are always written
    // with a point.
    std::setlocale(LC_NUMERIC, "");
    lark::CommandLineBoxes boxes;
    if (MessageBoxesWanted(options)) {
        boxes = BoxesOnFirstUse(argc, argv);
    }
    return lark::RunCommandLine(options, boxes);
}

// The last resort: an exception that nothing inside caught, running out of memory above
// all, is said on standard error and ends the program with exit code 2, never an abort.
int ReportUncaught(std::exception_ptr error) {
    try {
        const lark::InstalledTexts installed = lark::FindInstalledTexts();
        std::cerr << lark::ForConsole(
                         lark::ProgramMessage(lark::UncaughtErrorMessage(installed.texts, error)),
                         installed.codepage)
                  << std::endl;
    } catch (...) {
        std::fputs("larkspire: stopped on an error it did not expect.\n", stderr);
    }
    return lark::kUncaughtErrorExit;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const lark::CommandLineOptions options =
            lark::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        return CheckStandardOutput(options, RunProgram(options, argc, argv));
    } catch (...) {
        return ReportUncaught(std::current_exception());
    }
}
