#pragma once
// The About window (frmAbout): the product name, the version, a description, the
// author's contact block and a button that starts the system information tool. It also
// names the versions of Qt and SQLite that the program runs with.

#include <QDialog>
#include <functional>

#include "qt_common/qt_text.h"

class QLabel;
class QPushButton;

namespace lark {

class AuthorBlock;
class ProgramLauncher;
class Registry;
struct Session;

struct AboutSetup {
    const Session& session;
    Registry& registry;         // the system information tool and the mail program
    ProgramLauncher& launcher;  // starts them and the browser
};

class AboutWindow : public QDialog {
    Q_OBJECT
  public:
    AboutWindow(const AboutSetup& setup, QWidget* owner);

    QLabel* titleLabel() const { return title_; }
    QLabel* versionLabel() const { return version_; }
    QLabel* descriptionLabel() const { return description_; }
    QLabel* authorCaption() const { return authorCaption_; }
    QLabel* runtimeLabel() const { return runtime_; }
    AuthorBlock* author() const { return author_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* sysInfoButton() const { return sysInfoButton_; }

    void startSysInfo();
    void openMail(const QString& address);
    void openWeb(const QString& address);

    // When set, messages go here instead of a message box; the tests read them.
    std::function<void(const QString& text)> messageHook;

  private:
    void showMessage(const QString& text, bool warning);

    const Session& session_;
    Registry& registry_;
    ProgramLauncher& launcher_;
    QtText text_;
    QLabel* title_;
    QLabel* version_;
    QLabel* description_;
    QLabel* authorCaption_;
    QLabel* runtime_;
    AuthorBlock* author_;
    QPushButton* okButton_;
    QPushButton* sysInfoButton_;
};

// The window centred on `owner` and shown modally, owned by it.
void ShowAboutWindow(const AboutSetup& setup, QWidget* owner);

// Where a window of `size` goes so that its centre is the centre of `ownerFrame`.
QPoint CentredOn(const QRect& ownerFrame, const QSize& size);

}  // namespace lark
