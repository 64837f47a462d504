// The yardstick of the main window's start: a Qt main window with a menu bar, a tool bar
// and a status bar, shown and closed as soon as it is on the screen.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

#include <unistd.h>

#include <QToolBar>
#include <cstdio>
#include <ctime>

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
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"));
    window.addToolBar(QStringLiteral("Tools"));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.resize(800, 600);
    window.show();
    QTimer::singleShot(0, [] { PrintTimeAndEnd(); });
    return QApplication::exec();
}
