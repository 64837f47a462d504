#include "about/about_window.h"

#include <sqlite3.h>

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "about/author_block.h"
#include "about/system_information.h"
#include "foundation/environment.h"
#include "foundation/ini_file.h"
#include "foundation/mail_launcher.h"
#include "foundation/program_launcher.h"
#include "foundation/session.h"
#include "foundation/version.h"
#include "mainwindow/model/open_command.h"
#include "qt_common/mnemonics.h"

namespace lark {

namespace {

// The parent owns the label and deletes it, so callers keep plain pointers. The object name lets
// the widget be looked up from outside, whatever language its text is in.
QLabel* NewLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

}  // namespace

AboutWindow::AboutWindow(const AboutSetup& setup, QWidget* owner)
    : QDialog(owner),
      session_(setup.session),
      registry_(setup.registry),
      launcher_(setup.launcher),
      text_(setup.session) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(text_.text("Caption2.s0"));
    setModal(true);

    title_ = NewLabel(QStringLiteral("Larkspire"), "lblTitle", this);
    QFont big = title_->font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    title_->setFont(big);
    version_ = NewLabel(text_.text("Caption2.s1") + QStringLiteral(": ") +
                            QString::fromStdString(VersionText(CurrentVersion())),
                        "lblVersion", this);
    description_ =
        NewLabel(text_.text("Caption2.s4") + QStringLiteral(" ") + text_.text("Caption2.s5"),
                 "lblDescription", this);
    description_->setWordWrap(true);
    runtime_ = NewLabel(
        text_.toQt(session_.texts.text("Caption2.runtime", qVersion(), sqlite3_libversion())),
        "lblRuntime", this);
    authorCaption_ = NewLabel(text_.text("Caption2.s3") + QStringLiteral(":"), "lblAuth1", this);
    author_ = new AuthorBlock(ReadIniString("Language", "lang", session_.settingsIniPath), this);
    connect(author_, &AuthorBlock::mailClicked, this, &AboutWindow::openMail);
    connect(author_, &AuthorBlock::webClicked, this, &AboutWindow::openWeb);

    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setPixmap(QIcon(QStringLiteral(":/icons/larkspire.png")).pixmap(64, 64));
    logo->setAlignment(Qt::AlignTop);

    okButton_ = new QPushButton(text_.textOr("Caption4.s18", "OK"), this);
    okButton_->setObjectName(QStringLiteral("cmdOK"));
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    sysInfoButton_ = new QPushButton(text_.text("Caption2.s6"), this);
    sysInfoButton_->setObjectName(QStringLiteral("cmdSysInfo"));
    connect(sysInfoButton_, &QPushButton::clicked, this, &AboutWindow::startSysInfo);
    GiveButtonMnemonics(this);

    auto* texts = new QVBoxLayout;
    texts->addWidget(title_);
    texts->addWidget(version_);
    texts->addSpacing(8);
    texts->addWidget(description_);
    texts->addSpacing(8);
    texts->addWidget(authorCaption_);
    texts->addWidget(author_);
    texts->addSpacing(8);
    texts->addWidget(runtime_);
    auto* top = new QHBoxLayout;
    top->addWidget(logo);
    top->addSpacing(12);
    top->addLayout(texts, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(okButton_);
    buttons->addWidget(sysInfoButton_);
    buttons->addStretch();
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addLayout(top);
    description_->setMinimumWidth(360);
}

void AboutWindow::startSysInfo() {
    StartSysInfo(registry_, launcher_, [this](const std::string& message) {
        // Passed as no warning, so the box appears without an icon, unlike the messages of the
        // mail and web handlers.
        showMessage(QString::fromStdString(message), false);
    });
}

void AboutWindow::openMail(const QString& address) {
    const MailLaunchContext context{
        registry_, SystemEnvironmentValue, launcher_, session_.texts,
        [this](const std::string& message) { showMessage(text_.toQt(message), true); }};
    // Only the address is filled in; the other two fields of the message are left empty.
    LaunchMail(MailMessage{text_.fromQt(address), "", ""}, context);
}

// The desktop's opener stands in for the browser; a link that cannot be opened says so
// and stops nothing.
void AboutWindow::openWeb(const QString& address) {
    const std::string url = address.toStdString();
    if (launcher_.Start(DesktopOpenerArguments(url)) != 0) {
        showMessage(text_.text("Caption2.noBrowser", url), true);
    }
}

void AboutWindow::showMessage(const QString& text, bool warning) {
    // With a hook set no box is opened, so nothing waits for a click; the hook receives the text
    // but not the warning flag.
    if (messageHook) {
        messageHook(text);
        return;
    }
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::NoIcon,
                    QStringLiteral("Larkspire"), text, QMessageBox::Ok, this);
    box.exec();
}

// Puts the middle of the size on the middle of the frame. An owner at 100,50 of 800 by 600 and a
// window of 400 by 300 give x = 100+400-200 = 300 and y = 50+300-150 = 200. Halves are whole
// numbers, so odd sizes can be a pixel off, and a window larger than its owner starts left of it
// or above it.
QPoint CentredOn(const QRect& ownerFrame, const QSize& size) {
    return {ownerFrame.left() + ownerFrame.width() / 2 - size.width() / 2,
            ownerFrame.top() + ownerFrame.height() / 2 - size.height() / 2};
}

void ShowAboutWindow(const AboutSetup& setup, QWidget* owner) {
    AboutWindow about(setup, owner);
    // Has to come before the move, since the centring needs the final size.
    about.adjustSize();
    if (owner != nullptr) {
        about.move(CentredOn(owner->frameGeometry(), about.frameGeometry().size()));
    }
    // Blocks until the window is closed; only then may the local object go out of scope.
    about.exec();
}

}  // namespace lark
