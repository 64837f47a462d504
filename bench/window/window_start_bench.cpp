// Starts the program's main window as the program does and prints the moment it is on the
// screen (bench/compare_m4.sh runs it against minimal_window_bench).

#include <QApplication>
#include <QTimer>

#include <unistd.h>

#include <cstdio>
#include <ctime>

#include "mainwindow/main_window.h"
#include "mainwindow/window_start.h"

namespace {

// The moment the window is on the screen, as seconds since the epoch with nanoseconds,
// for the caller to subtract its own start time from; then the end, without shutting
// down, which is not part of a start.
void PrintTimeAndEnd() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::printf("%lld.%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
    std::fflush(stdout);
    _exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    return lark::RunMainWindow(argc, argv, [](lark::MainWindow&) {
        // Once the events of the showing are handled, the window is on the screen.
        QTimer::singleShot(0, [] { PrintTimeAndEnd(); });
    });
}
