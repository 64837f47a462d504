#pragma once
// The application object of the windows. An exception that escapes an event handler
// (memory running out in a run started from the window, say) would abort the program
// inside Qt; here it is said in a message box and on standard error, and the program
// ends with exit code 2.

#include <QApplication>
#include <QString>
#include <functional>

namespace lark {

struct Session;

class GuardedApplication : public QApplication {
  public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The session whose texts the message takes once start-up has filled it; before, the
    // texts are looked up as start-up would.
    void setSession(const Session* session) { session_ = session; }

    // Shows the message before the program ends: a box; a test that has no user to close
    // it sets nothing in its place.
    std::function<void(const QString& message)> showMessage;

  private:
    [[noreturn]] void endOnUncaught(std::exception_ptr error) const;

    const Session* session_ = nullptr;
};

}  // namespace lark
