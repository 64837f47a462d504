#include "mainwindow/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <functional>

#include "help/help_window.h"
#include "mainwindow/folder_pane.h"
#include "mainwindow/input_box.h"
#include "mainwindow/splitter_image.h"
#include "mainwindow/status_panels.h"
#include "mainwindow/twips.h"
#include "mainwindow/variables_window.h"
#include "qt_common/mnemonics.h"
#include "quicklong/quicklong_window.h"
#include "workbench/workbench.h"

// Resources of a static library are registered by hand, outside any namespace.
static void RegisterIcons() {
    // A static local is initialised once, so the resources are registered by the first call and
    // later calls do nothing.
    static const bool registered = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    (void)registered;
}

namespace lark {

namespace {

// A twip is 1/1440 inch: at 96 dots per inch this design size is 800 by 440 pixels.
constexpr int kDesignWidth = 12000;  // twips
constexpr int kDesignHeight = 6600;

// The area below the toolbar that holds the columns; it tells the window when its size
// changes, so that the columns are placed on the area's new size.
class ColumnsArea : public QWidget {
  public:
    explicit ColumnsArea(std::function<void()> resized) : resized_(std::move(resized)) {}

  protected:
    // Qt sends this event after the widget has its new geometry, so the callback can read the new
    // size from it.
    void resizeEvent(QResizeEvent*) override { resized_(); }

  private:
    std::function<void()> resized_;
};

// The context menu policy turns a right click into the signal customContextMenuRequested. Without
// it the menus connected in createControls would not open.
QListWidget* NewList(const char* name, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    return list;
}

}  // namespace

MainWindow::MainWindow(const MainWindowSetup& setup)
    : workbench_(setup.workbench),
      session_(setup.workbench.session()),
      hosts_(setup.workbench.hosts()),
      launcher_(setup.launcher),
      helpFile_(setup.helpFile),
      text_(session_),
      compiler_(setup.workbench.compiler()) {
    RegisterIcons();
    setObjectName(QStringLiteral("frmLarkspire"));
    setWindowTitle(QStringLiteral("Larkspire"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/larkspire.png")));
    CompilerUi ui;
    ui.setStatus = [this](const std::string& status) { setStatusText(status); };
    ui.processEvents = [this] { processEvents(); };
    ui.variablesChanged = [this] { variablesChanged(); };
    ui.askInput = [this](const std::string& prompt, const std::string& title) {
        return AskInputBox(this, text_, prompt, title);
    };
    compiler_.ui = ui;

    layout_ = DesignLayout();
    createControls();
    createMenus();
    createToolbar();
    setTexts();
    GiveMnemonics(menuBar());
    GiveMnemonics(sourceListMenu_);
    GiveMnemonics(runListMenu_);
    GiveButtonMnemonics(this);
    setMinimumSize(PixelsX(this, columns::kMinWindowWidth),
                   PixelsY(this, columns::kMinWindowHeight));
    resize(PixelsX(this, kDesignWidth), PixelsY(this, kDesignHeight));
}

MainWindow::~MainWindow() {
    stopFollowingLists();            // the lists go after the window; they must not call it then
    compiler_.ui = {};               // the compiler outlives the window: it must not call it either
    delete quickLongWindow_.data();  // it runs through this window and must not outlive it
    delete helpWindow_.data();       // a window of its own, shown over either window
}

void MainWindow::createControls() {
    columnsArea_ = new ColumnsArea([this] { columnsResized(); });
    columnsArea_->setObjectName(QStringLiteral("columns"));
    setCentralWidget(columnsArea_);
    QWidget* area = columnsArea_;

    folderPane_ = new FolderPane(area);
    connect(folderPane_, &FolderPane::folderChosen, this,
            [this](const QString& folder) { folderChanged(QtText::toPath(folder)); });

    sourceList_ = NewList("inps", area);
    sectionList_ = NewList("subs", area);
    runList_ = NewList("ToRun", area);
    runList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Entries are long paths: the middle gives way, the file and the section stay.
    runList_->setTextElideMode(Qt::ElideMiddle);
    runList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(sourceList_, &QListWidget::currentRowChanged, this, [this] { sectionsChanged(); });
    connect(sourceList_, &QListWidget::itemDoubleClicked, this, [this] { pickSection(); });
    connect(sectionList_, &QListWidget::itemDoubleClicked, this, [this] { pickSection(); });
    connect(sourceList_, &QWidget::customContextMenuRequested, this,
            &MainWindow::showSourceListMenu);
    connect(runList_, &QWidget::customContextMenuRequested, this, &MainWindow::showRunListMenu);

    for (int i = 0; i < 3; ++i) {
        listTitles_[i] = new QLabel(area);
        listTitles_[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        QFont bold = listTitles_[i]->font();
        bold.setBold(true);
        listTitles_[i]->setFont(bold);
        splitters_[i] = new SplitterImage(i + 1, area);
        connect(splitters_[i], &SplitterImage::dragged, this, &MainWindow::splitterDragged);
    }

    pickButton_ = new QPushButton(QStringLiteral(">>>"), area);
    pickButton_->setObjectName(QStringLiteral("cmdPick"));
    pickAllButton_ = new QPushButton(area);
    pickAllButton_->setObjectName(QStringLiteral("cmdPickAll"));
    connect(pickButton_, &QPushButton::clicked, this, &MainWindow::pickSection);
    connect(pickAllButton_, &QPushButton::clicked, this, &MainWindow::pickAllSections);
    upButton_ = new QToolButton(area);
    upButton_->setObjectName(QStringLiteral("cmdUp"));
    upButton_->setIcon(QIcon(QStringLiteral(":/icons/up.png")));
    downButton_ = new QToolButton(area);
    downButton_->setObjectName(QStringLiteral("cmdDown"));
    downButton_->setIcon(QIcon(QStringLiteral(":/icons/down.png")));
    upButton_->setAutoRaise(true);
    downButton_->setAutoRaise(true);
    connect(upButton_, &QToolButton::clicked, this, &MainWindow::moveSelectionUp);
    connect(downButton_, &QToolButton::clicked, this, &MainWindow::moveSelectionDown);

    statusPanels_ = new StatusPanels(this);
    setStatusBar(statusPanels_);
    connect(statusPanels_, &StatusPanels::panelClicked, this, &MainWindow::toggleSavePanel);
}

void MainWindow::setTexts() {
    for (int i = 0; i < 3; ++i) {
        const std::string key = "Caption1.s" + std::to_string(i + 1);
        listTitles_[i]->setText(text_.text(key.c_str()));
    }
    pickAllButton_->setText(text_.text("Caption1.s4"));
    pickButton_->setToolTip(text_.text("Window.pickTip"));
    pickAllButton_->setToolTip(text_.toQt(session_.texts.text("Menu1.SelectAll")).remove('&'));
    upButton_->setToolTip(text_.text("Window.up"));
    downButton_->setToolTip(text_.text("Window.down"));
    statusPanels_->panel("excl")->setToolTip(text_.text("StatusBar1.excl"));
    statusPanels_->fitStatusTexts({text_.text("StatusBar1.stat1"), text_.text("StatusBar1.stat2"),
                                   text_.text("StatusBar1.stat3"), text_.text("StatusBar1.stat4")});
    for (const char* key : {"saveone", "savesep"}) {
        StatusPanel* panel = statusPanels_->panel(key);
        panel->setToolTip(text_.text((std::string("StatusBar1.") + key).c_str()));
        panel->tag = text_.text("StatusBar1.saveact");
    }
}

// Finds the action by its object name at any depth below the window, and gives null when no action
// has that name.
QAction* MainWindow::action(const char* name) const {
    return findChild<QAction*>(QString::fromLatin1(name));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (running_) {
        event->ignore();  // a run is never broken off in the middle of a compile
        return;
    }
    saveWindowSettings();
    if (variablesWindow_) {
        variablesWindow_->close();
    }
    event->accept();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Maximising and restoring arrive here as a change of state, and the columns are placed again
    // for them too.
    if (event->type() == QEvent::WindowStateChange) {
        columnsResized();
    }
}

}  // namespace lark
