// An exception that escapes an event handler of a window ends the program with a message
// and exit code 2 instead of an abort inside Qt. Each case runs in a process of its own,
// which makes its own application.

#include <sys/wait.h>
#include <unistd.h>

#include <QtTest>
#include <cstdio>
#include <new>
#include <stdexcept>

#include "foundation/session.h"
#include "qt_common/guarded_application.h"
#include "support/test_support.h"

using namespace lark;

namespace {

// Throws from its event handler what the case asks for.
class Throwing : public QObject {
  public:
    explicit Throwing(bool outOfMemory) : outOfMemory_(outOfMemory) {}
    bool event(QEvent*) override {
        if (outOfMemory_) {
            throw std::bad_alloc();
        }
        throw std::runtime_error("a fault of the test");
    }

  private:
    bool outOfMemory_;
};

struct Ended {
    int exitCode = -1;
    std::string err;
};

// Sends an event to a Throwing object in a child process with the English texts.
Ended SendInAChild(bool outOfMemory) {
    test::TempDir dir;
    const std::string errPath = dir.file("stderr.txt");
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (std::freopen(errPath.c_str(), "w", stderr) == nullptr) {
            ::_exit(126);
        }
        int argc = 1;
        char name[] = "larkspire";
        char* argv[] = {name, nullptr};
        GuardedApplication app(argc, argv);
        app.showMessage = nullptr;
        Session session;
        session.texts = LanguageTexts(test::EnglishLanguageFile());
        app.setSession(&session);
        Throwing target(outOfMemory);
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&target, &event);
        std::_Exit(0);  // not reached when the guard works
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, test::ReadFile(errPath)};
}

}  // namespace

class GuardedApplicationTest : public QObject {
    Q_OBJECT

  private slots:
    void runningOutOfMemoryInAHandlerEndsWithTheMessageAndExitTwo() {
        const Ended ended = SendInAChild(true);
        QCOMPARE(ended.exitCode, 2);
        const LanguageTexts texts(test::EnglishLanguageFile());
        QCOMPARE(QString::fromStdString(ended.err),
                 QString::fromStdString(texts.text("Failure.outOfMemory") + "\n"));
    }
    void anotherExceptionIsNamedWithWhatItSays() {
        const Ended ended = SendInAChild(false);
        QCOMPARE(ended.exitCode, 2);
        const LanguageTexts texts(test::EnglishLanguageFile());
        QCOMPARE(
            QString::fromStdString(ended.err),
            QString::fromStdString(texts.text("Failure.unexpected", "a fault of the test") + "\n"));
    }
};

QTEST_APPLESS_MAIN(GuardedApplicationTest)
#include "guarded_application_test.moc"
