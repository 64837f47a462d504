#pragma once
// The program's start with its window: the checks of the installation, one interactive
// instance per user, the MX session, the main window as it was left, and the shut-down.

#include <functional>

namespace lark {

class MainWindow;

// Runs the window until it is closed; the exit code of the program. `shown`, when given,
// is called once the window is shown (a helper that takes a picture of it uses it).
int RunMainWindow(int argc, char** argv, const std::function<void(MainWindow&)>& shown = {});

}  // namespace lark
