#include "quicklong/quicklong_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QStyle>
#include <QToolBar>

#include "hosts/embedded_mx/embedded_mx.h"
#include "qt_common/mnemonics.h"
#include "quicklong/colour_chooser.h"
#include "quicklong/string_choice_window.h"
#include "workbench/workbench.h"

namespace lark {

QuickLongWindow::QuickLongWindow(const QuickLongSetup& setup, QWidget* parent)
    : QMainWindow(parent),
      session_(setup.workbench.session()),
      mx_(setup.workbench.mx()),
      setup_(setup),
      text_(setup.workbench.session()) {
    setObjectName(QStringLiteral("frmLong"));
    untitledName_ = session_.texts.text("Caption5.sFN");
    docName_ = untitledName_;
    QString menuCaption = text_.text("Menu1.LongDraw");
    menuCaption.remove(QLatin1Char('&')).remove(QStringLiteral(" ..."));
    titleText_ = QStringLiteral("Larkspire - ") + menuCaption;
    fileFilter_ = text_.text("Caption5.tipd") + QStringLiteral(" (*.lkd);;") +
                  text_.text("Caption5.tall") + QStringLiteral(" (*)");
    createControls();
    createMenus();
    createToolbar();
    stringChoice_ = new StringChoiceWindow(mx_, text_, this);
    stringChoice_->message = [this](const QString& message) { showMessage(message); };
    setTexts();
    GiveMnemonics(menuBar());
    GiveButtonMnemonics(this);
    GiveButtonMnemonics(stringChoice_);
    // The window opens on the document New gives, so that a first Draw needs no datum
    // level.
    applyDocument(LkdDocument::Defaults());
    watchForChanges();
    markSaved();
    restoreLayout();
}

QuickLongWindow::~QuickLongWindow() {
    // The controls go while the window's members are still there: their last signals (the
    // grid's model is reset as it goes) are no edits.
    applying_ = true;
    delete centralWidget();
}

void QuickLongWindow::createMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(text_.text("Menu1.File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    const auto add = [this](QMenu* menu, const char* name, const char* caption,
                            const QKeySequence& shortcut, void (QuickLongWindow::*command)()) {
        QAction* item = menu->addAction(text_.text(caption));
        item->setObjectName(QLatin1String(name));
        item->setShortcut(shortcut);
        connect(item, &QAction::triggered, this, command);
        return item;
    };
    add(file, "mnuNew", "Menu5.New", {}, &QuickLongWindow::newDocument);
    add(file, "mnuOpen", "Menu5.Open", Qt::CTRL | Qt::Key_O, &QuickLongWindow::openDocument);
    add(file, "mnuSave", "Menu5.Save", Qt::CTRL | Qt::Key_S, &QuickLongWindow::saveDocument);
    add(file, "mnuSaveas", "Menu5.SaveAs", {}, &QuickLongWindow::saveDocumentAs);
    file->addSeparator();
    // Exit: Ctrl+X where no text field takes it for Cut, and Ctrl+Q everywhere. A held
    // key's repeats do not exit, so they cannot go on to close the main window, which
    // shows again under the pointer with Exit on the same key.
    QAction* exit = file->addAction(text_.text("Menu1.Exit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    exit->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::CTRL | Qt::Key_Q)});
    exit->setAutoRepeat(false);
    connect(exit, &QAction::triggered, this, &QWidget::close);
    QMenu* draw = bar->addMenu(text_.text("Menu5.Draw"));
    draw->setObjectName(QStringLiteral("mnuDraw"));
    add(draw, "mnuLongDraw", "Menu5.Long", Qt::CTRL | Qt::Key_D, &QuickLongWindow::draw);
    add(draw, "mnuExportDrawing", "QuickLongDrawing.export", {}, &QuickLongWindow::exportDrawing);
    add(draw, "mnuHelp", "Menu5.Help", Qt::Key_F1, &QuickLongWindow::showHelp)
        ->setEnabled(static_cast<bool>(setup_.showHelp));
    add(draw, "mnuAbout", "Menu1.About", {}, &QuickLongWindow::showAbout)
        ->setEnabled(static_cast<bool>(setup_.showAbout));
}

void QuickLongWindow::createToolbar() {
    toolbar_ = addToolBar(QStringLiteral("Toolbar1"));
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setMovable(false);
    const struct {
        const char* key;
        const char* action;
        QStyle::StandardPixmap icon;
    } buttons[] = {
        {"new", "mnuNew", QStyle::SP_FileIcon},
        {"open", "mnuOpen", QStyle::SP_DialogOpenButton},
        {"save", "mnuSave", QStyle::SP_DialogSaveButton},
        {"saveas", "mnuSaveas", QStyle::SP_DriveFDIcon},
        {"draw", "mnuLongDraw", QStyle::SP_MediaPlay},
        {"about", "mnuAbout", QStyle::SP_MessageBoxInformation},
    };
    for (const auto& button : buttons) {
        QAction* item = action(button.action);
        item->setIcon(style()->standardIcon(button.icon));
        toolbar_->addAction(item);
        toolbar_->widgetForAction(item)->setObjectName(QStringLiteral("tb_%1").arg(button.key));
    }
}

// Searches all descendants of the window and returns null when no action has the name.
QAction* QuickLongWindow::action(const char* name) const {
    return findChild<QAction*>(QLatin1String(name));
}

void QuickLongWindow::showAbout() {
    if (setup_.showAbout) {
        setup_.showAbout(this);
    }
}

void QuickLongWindow::showHelp() {
    if (setup_.showHelp) {
        QWidget* focus = QApplication::focusWidget();
        setup_.showHelp(focus != nullptr && focus->window() == this ? focus : this);
    }
}

void QuickLongWindow::setCaption() {
    setWindowTitle(titleText_ + QStringLiteral(" - ") + text_.toQt(docName_) +
                   (modified_ ? QStringLiteral("*") : QString()));
}

void QuickLongWindow::showMessage(const QString& text) {
    if (messageHook) {
        messageHook(QStringLiteral("Larkspire"), text);
        return;
    }
    QMessageBox::warning(this, QStringLiteral("Larkspire"), text);
}

void QuickLongWindow::closeEvent(QCloseEvent* event) {
    if (!mayDiscardChanges()) {
        event->ignore();
        return;
    }
    event->accept();
    saveLayout();
    emit closed();
}

}  // namespace lark
