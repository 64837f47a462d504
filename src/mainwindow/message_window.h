#pragma once
// The program's own message window (frmMessage), for the messages that end the start-up:
// one text, one OK button. It widens itself to fit the text.

#include <QDialog>
#include <string>

class QLabel;
class QPushButton;

namespace lark {

class MessageWindow : public QDialog {
    Q_OBJECT
  public:
    // `title` is the word after "Larkspire " (Messages.s0, "" before any text can be
    // read); `okText` the button's caption ("OK" when empty).
    MessageWindow(const QString& title, const QString& text, const QString& okText,
                  QWidget* parent = nullptr);

    QLabel* messageLabel() const { return message_; }
    QPushButton* okButton() const { return okButton_; }

  private:
    QLabel* message_;
    QPushButton* okButton_;
};

struct Session;

// A fatal start-up message in the message window, waiting until it is closed. Before the
// language file is read, the message names a file of the file system.
void ShowStartupMessage(const Session& session, const std::string& message);

}  // namespace lark
