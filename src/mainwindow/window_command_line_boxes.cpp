#include "mainwindow/window_command_line_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <memory>

#include "foundation/session.h"
#include "mainwindow/message_window.h"
#include "qt_common/qt_text.h"

namespace lark {

namespace {

// The application lives from the first box to the end of the program.
void EnsureApplication(int& argc, char** argv) {
    static std::unique_ptr<QApplication> application;
    if (QApplication::instance() == nullptr) {
        application = std::make_unique<QApplication>(argc, argv);
    }
}

}  // namespace

CommandLineBoxes WindowCommandLineBoxes(int argc, char** argv) {
    // QApplication keeps a reference to the count for its whole life.
    static int argumentCount = 0;
    argumentCount = argc;
    CommandLineBoxes boxes;
    boxes.startupFailed = [argv](const Session& session, const std::string& message) {
        EnsureApplication(argumentCount, argv);
        ShowStartupMessage(session, message);
    };
    boxes.runStopped = [argv](const Session& session, const std::string& message) {
        EnsureApplication(argumentCount, argv);
        const QtText text(session);
        QMessageBox box(QMessageBox::Warning, text.text("Messages.s4"), text.toQt(message));
        box.exec();
    };
    return boxes;
}

}  // namespace lark
