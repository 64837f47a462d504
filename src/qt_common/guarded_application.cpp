#include "qt_common/guarded_application.h"

#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "foundation/session.h"
#include "foundation/uncaught_error.h"
#include "qt_common/qt_text.h"

namespace lark {

GuardedApplication::GuardedApplication(int& argc, char** argv)
    : QApplication(argc, argv), showMessage([](const QString& message) {
          QMessageBox::critical(nullptr, QStringLiteral("Larkspire"), message);
      }) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        endOnUncaught(std::current_exception());
    }
}

void GuardedApplication::endOnUncaught(std::exception_ptr error) const {
    // Nothing is unwound further: the windows' state is not to be trusted any more, and
    // the program's files were written whole or are left as a stopped run leaves them.
    try {
        Session found;
        if (session_ == nullptr) {
            InstalledTexts installed = FindInstalledTexts();
            found.texts = installed.texts;
            found.codepage = installed.codepage;
        }
        const Session& session = session_ != nullptr ? *session_ : found;
        const QString message = QtText(session).toQt(UncaughtErrorMessage(session.texts, error));
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        std::fflush(stderr);
        if (showMessage) {
            showMessage(message);
        }
    } catch (...) {
        std::fputs("Larkspire stopped on an error it did not expect.\n", stderr);
    }
    std::_Exit(kUncaughtErrorExit);
}

}  // namespace lark
