#include "mainwindow/message_window.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/session.h"
#include "qt_common/qt_text.h"

namespace lark {

MessageWindow::MessageWindow(const QString& title, const QString& text, const QString& okText,
                             QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Larkspire ") + title);
    setModal(true);
    message_ = new QLabel(text, this);
    message_->setObjectName(QStringLiteral("lblMessage"));
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    okButton_ = new QPushButton(okText.isEmpty() ? QStringLiteral("OK") : okText, this);
    okButton_->setObjectName(QStringLiteral("OKButton"));
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    // The layout widens the window to the text, the line to the window and keeps the
    // button at the right edge with the margin of the label.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->addWidget(message_);
    layout->addSpacing(8);
    layout->addWidget(line);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(320);
}

void ShowStartupMessage(const Session& session, const std::string& message) {
    const QtText text(session);
    // An empty path means that no language file is loaded; the message is then decoded as a file
    // name instead of through the session's texts.
    const bool haveTexts = !session.texts.path().empty();
    MessageWindow box(text.text("Messages.s0"),
                      haveTexts ? text.toQt(message) : QtText::fromPath(message),
                      text.text("Caption4.s18"));
    // exec returns only after the dialog is closed, so the box can live on the stack.
    box.exec();
}

}  // namespace lark
