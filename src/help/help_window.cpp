#include "help/help_window.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>

#include "foundation/program_launcher.h"
#include "mainwindow/model/open_command.h"
#include "qt_common/qt_text.h"

namespace lark {

namespace {

// The guide's pictures are as wide as the windows they show; the browser knows no
// max-width, so they are shown at most this wide.
constexpr int kWidestPicture = 640;

class GuideBrowser : public QTextBrowser {
  public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int type, const QUrl& name) override {
        QVariant resource = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::ImageResource) {
            return resource;
        }
        QImage image = resource.value<QImage>();
        if (image.isNull()) {
            image.loadFromData(resource.toByteArray());
        }
        if (image.width() > kWidestPicture) {
            return image.scaledToWidth(kWidestPicture, Qt::SmoothTransformation);
        }
        return resource;
    }
};

}  // namespace

HelpWindow::HelpWindow(const QtText& text, ProgramLauncher& launcher, const QString& indexFile,
                       QWidget* parent)
    : QMainWindow(parent, Qt::Window),
      text_(text),
      launcher_(launcher),
      folder_(QFileInfo(indexFile).absolutePath()),
      pages_(ReadGuidePages(indexFile)) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(text_.text("Help.title"));
    auto* splitter = new QSplitter(this);
    contents_ = new QListWidget(splitter);
    contents_->setObjectName(QStringLiteral("helpContents"));
    for (const GuidePage& page : pages_) {
        contents_->addItem(page.title);
    }
    browser_ = new GuideBrowser(splitter);
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    browser_->setOpenLinks(false);
    browser_->setSearchPaths({folder_});
    splitter->addWidget(contents_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({200, 600});
    setCentralWidget(splitter);
    createToolbar();
    connect(contents_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && static_cast<size_t>(row) < pages_.size() &&
            currentPage() != pages_[static_cast<size_t>(row)].file) {
            showPage(pages_[static_cast<size_t>(row)].file);
        }
    });
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    // The url comes with the signal: the browser's source() is the old page until the
    // signal has gone.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
        const bool blocked = contents_->blockSignals(true);
        contents_->setCurrentRow(pageIndex(QFileInfo(url.toLocalFile()).fileName()));
        contents_->blockSignals(blocked);
    });
    resize(900, 650);
    if (!pages_.empty()) {
        showPage(pages_.front().file);
    }
}

void HelpWindow::createToolbar() {
    QToolBar* bar = addToolBar(QStringLiteral("helpToolbar"));
    bar->setObjectName(QStringLiteral("helpToolbar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const auto add = [this, bar](const char* name, const char* key, QStyle::StandardPixmap icon,
                                 const QKeySequence& shortcut) {
        QAction* action = bar->addAction(style()->standardIcon(icon), text_.text(key));
        action->setObjectName(QLatin1String(name));
        action->setShortcut(shortcut);
        return action;
    };
    QAction* back = add("helpBack", "Help.back", QStyle::SP_ArrowBack, QKeySequence::Back);
    QAction* forward =
        add("helpForward", "Help.forward", QStyle::SP_ArrowForward, QKeySequence::Forward);
    QAction* home = add("helpHome", "Help.home", QStyle::SP_DirHomeIcon, {});
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(home, &QAction::triggered, this, [this] {
        if (!pages_.empty()) {
            showPage(pages_.front().file);
        }
    });
    bar->addSeparator();
    search_ = new QLineEdit(bar);
    search_->setObjectName(QStringLiteral("helpSearch"));
    search_->setPlaceholderText(text_.text("Help.search"));
    search_->setClearButtonEnabled(true);
    search_->setMaximumWidth(260);
    bar->addWidget(search_);
    QAction* next = add("helpFind", "Help.find", QStyle::SP_FileDialogContentsView, {});
    connect(search_, &QLineEdit::returnPressed, next, &QAction::trigger);
    connect(next, &QAction::triggered, this, [this] { find(search_->text()); });
    QAction* findKey = new QAction(this);
    findKey->setShortcut(QKeySequence::Find);
    connect(findKey, &QAction::triggered, this, [this] {
        search_->setFocus();
        search_->selectAll();
    });
    addAction(findKey);
    bar->addSeparator();
    QAction* desktop = add("helpDesktop", "Help.desktop", QStyle::SP_DesktopIcon, {});
    connect(desktop, &QAction::triggered, this, &HelpWindow::openInBrowser);
}

int HelpWindow::pageIndex(const QString& page) const {
    for (size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i].file == page) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void HelpWindow::showPage(const QString& page, const QString& anchor) {
    QUrl url = QUrl::fromLocalFile(QDir(folder_).filePath(page));
    browser_->setSource(url);
    if (!anchor.isEmpty()) {
        browser_->scrollToAnchor(anchor);
    }
}

QString HelpWindow::currentPage() const {
    return QFileInfo(browser_->source().toLocalFile()).fileName();
}

void HelpWindow::followLink(const QUrl& link) {
    if (!IsGuideLink(link)) {
        if (launcher_.Start(DesktopOpenerArguments(link.toString().toStdString())) != 0) {
            showMessage(text_.text("Window.noOpener", link.toString().toStdString()));
        }
        return;
    }
    const QUrl target = browser_->source().resolved(link);
    if (target.toLocalFile() == browser_->source().toLocalFile() && target.hasFragment()) {
        browser_->scrollToAnchor(target.fragment());
        return;
    }
    browser_->setSource(target);
}

bool HelpWindow::find(const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    statusBar()->clearMessage();
    if (browser_->find(text)) {
        return true;
    }
    // On through the following pages, round to this one's beginning.
    const int current = pageIndex(currentPage());
    const int count = static_cast<int>(pages_.size());
    for (int step = 1; step <= count; ++step) {
        const GuidePage& page = pages_[static_cast<size_t>((current + step) % count)];
        QTextBrowser reader;
        reader.setSearchPaths({folder_});
        reader.setSource(QUrl::fromLocalFile(QDir(folder_).filePath(page.file)));
        if (!reader.document()->find(text).isNull()) {
            showPage(page.file);
            return browser_->find(text);
        }
    }
    statusBar()->showMessage(text_.text("Help.notFound", text_.fromQt(text)));
    return false;
}

void HelpWindow::openInBrowser() {
    const std::string page = QtText::toPath(browser_->source().toLocalFile());
    if (launcher_.Start(DesktopOpenerArguments(page)) != 0) {
        showMessage(text_.text("Window.noOpener", page));
    }
}

void HelpWindow::showMessage(const QString& text) {
    if (messageHook) {
        messageHook(text);
        return;
    }
    QMessageBox::warning(this, QStringLiteral("Larkspire"), text);
}

}  // namespace lark
