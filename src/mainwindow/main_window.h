#pragma once
// The main window (frmLarkspire): the folder pane, the source files of the current
// folder, the sections of the selected file, the run list, and the commands that run it.
//
// Its parts live in files of their own: the controls and texts (main_window.cpp), the
// menus and toolbar (main_window_menus.cpp), the column layout and the saved window state
// (main_window_layout.cpp), the folder browser (main_window_browser.cpp), the run list
// (main_window_run_list.cpp) and the run and the other commands
// (main_window_commands.cpp).

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "compiler/compiler.h"
#include "foundation/program_launcher.h"
#include "mainwindow/model/column_layout.h"
#include "mainwindow/model/run_list_rules.h"
#include "qt_common/qt_text.h"
#include "workbench/project_run.h"

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTimer;
class QToolBar;
class QToolButton;

namespace lark {

class FolderPane;
class Registry;
class SplitterImage;
class StatusPanel;
class StatusPanels;
class HelpWindow;
class QuickLongWindow;
class VariablesWindow;
class Workbench;

struct MainWindowSetup {
    Workbench& workbench;       // opened: its compiler runs the window's run list
    ProgramLauncher& launcher;  // the editor and the help file are opened through it
    std::string helpFile;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(const MainWindowSetup& setup);
    ~MainWindow() override;

    // The load event after the texts: the browser, the window and the save toggles as
    // they were left, the folder pane opened or closed.
    void load();
    // Shows the window and brings it into its idle state.
    void showInteractive();

    // Commands, as the menus, the toolbar and the buttons call them.
    void pickSection();
    void pickAllSections();
    void moveSelectionUp();
    void moveSelectionDown();
    void deleteSelected();
    void deleteAll();
    void copyRunList();
    void run();
    void refreshFiles();
    void toggleFolderPane();
    void showProjectFolder();
    void showVariables();
    void editSource();
    // The guide in the help window, at the page of the window or field that has the focus
    // (`focus`, else the focus widget of the application).
    void showHelp();
    void showHelpFor(QWidget* focus);
    HelpWindow* helpWindow() const;
    void showAbout();
    // Opens the long-section window and hides this one until it is closed.
    void openLongSection();
    QuickLongWindow* quickLongWindow() const;
    void toggleSavePanel(const QString& key);
    void updateFileMenu();

    // What the window holds, for the start-up and the tests.
    Compiler& compiler() { return compiler_; }
    QString currentFolder() const;
    QListWidget* sourceList() const { return sourceList_; }
    QListWidget* sectionList() const { return sectionList_; }
    QListWidget* runList() const { return runList_; }
    StatusPanels* statusPanels() const { return statusPanels_; }
    QAction* action(const char* name) const;
    VariablesWindow* variablesWindow() const;
    const ColumnLayout& columnLayout() const { return layout_; }
    bool folderPaneShown() const { return paneShown_; }
    int savedDirWidth() const { return savedDirWidth_; }
    bool running() const { return running_; }
    // The run message shown by the last run that stopped, and how many were shown.
    int failureBoxesShown() const { return failureBoxes_; }
    // When set, the window's messages (the failure of a run among them) are handed here
    // instead of being shown in a message box; the tests read them.
    std::function<void(const QString& title, const QString& text)> messageHook;

    void setReady();
    // The list and the focus as they are between runs: a source selected, the default
    // control focused.
    void showIdle();
    void focusDefault();
    void saveWindowSettings();
    // Saves them once the events now waiting are handled: showing the window resizes it
    // more than once before it settles, and dragging its edge resizes it many times.
    void saveWindowSettingsSoon();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    // main_window.cpp
    void createControls();
    void setTexts();
    QWidget* columnsArea_ = nullptr;

    // main_window_menus.cpp
    void createMenus();
    void createToolbar();
    QAction* addCommand(QMenu* menu, const char* name, const QString& caption,
                        const QKeySequence& shortcut, void (MainWindow::*command)());
    void toolbarButton(const char* key, const char* tooltipKey, void (MainWindow::*command)());
    void followListsInFileMenu();
    void stopFollowingLists();
    void showSourceListMenu(const QPoint& at);
    void showRunListMenu(const QPoint& at);

    // main_window_layout.cpp
    bool restoreWindow();  // whether the folder pane is to be shown
    // Moves (and cuts) the window so that its whole frame lies on the screen's free area.
    void keepFrameOnScreen();
    void columnsResized();
    void applyLayout();
    void arrange();
    void splitterDragged(int number, int xPixels);
    void setFolderListWidth(int width);
    void animationPause();
    bool normalAndVisible() const;

    // main_window_browser.cpp
    void restoreBrowser();
    void folderChanged(const std::string& folder);
    void fileListChanged();
    void sectionsChanged();
    void selectSourceNamed(const std::string& name);
    std::string selectedSourceFile() const;
    void showProjectPanel();

    // main_window_run_list.cpp
    RunListState runListState() const;
    void showRunList(const RunListState& state);
    void appendToRunList(const std::string& entry);
    int selectedSection() const;  // the row of the selected section, -1 when none is
    std::vector<std::string> runListEntries() const;

    // main_window_commands.cpp
    void restoreSaveToggles();
    void showPanelState(const QString& key);
    void setStatusText(const std::string& status);
    void processEvents();
    void variablesChanged();
    ProjectWaiting waitingInWindow();
    void beginRun();
    void setCommandsEnabled(bool enabled);
    void endRun();
    void reportFailure(const std::string& message);
    void reportWarnings();
    void editSourceAt(const std::string& file, int line);
    void showMessage(const QString& text);

    Workbench& workbench_;
    Session& session_;
    Hosts& hosts_;
    ProgramLauncher& launcher_;
    std::string helpFile_;
    QtText text_;
    Compiler& compiler_;

    ColumnLayout layout_;
    bool paneShown_ = true;
    int savedDirWidth_ = 0;
    bool running_ = false;
    bool variablesDirty_ = false;
    int failureBoxes_ = 0;

    std::string folder_;  // the file list's path, as the file system spells it
    std::vector<std::string> sourceFileNames_;

    FolderPane* folderPane_ = nullptr;
    QListWidget* sourceList_ = nullptr;
    QListWidget* sectionList_ = nullptr;
    QListWidget* runList_ = nullptr;
    QPushButton* pickButton_ = nullptr;
    QPushButton* pickAllButton_ = nullptr;
    QToolButton* upButton_ = nullptr;
    QToolButton* downButton_ = nullptr;
    SplitterImage* splitters_[3] = {};
    QLabel* listTitles_[3] = {};
    QToolBar* toolbar_ = nullptr;
    StatusPanels* statusPanels_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* sourceListMenu_ = nullptr;
    QMenu* runListMenu_ = nullptr;
    QTimer* settingsSaveTimer_ = nullptr;  // saveWindowSettingsSoon()
    QPointer<VariablesWindow> variablesWindow_;
    QPointer<QuickLongWindow> quickLongWindow_;
    QPointer<HelpWindow> helpWindow_;
    bool framePlaced_ = false;  // the frame, once the window system gave it, was placed
};

}  // namespace lark
