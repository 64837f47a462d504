// The main window on a project of its own: the browser, the run list, the run and its
// failure box, the save toggles and the variables viewer.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <filesystem>

#include "foundation/project_lock.h"
#include "gui/gui_fixture.h"
#include "help/help_window.h"
#include "mainwindow/status_panels.h"
#include "mainwindow/variables_window.h"

using namespace lark;
using lark::test::WriteFile;

namespace {

// Returns the shown texts in row order, so one comparison with an expected list checks the
// content, the order and the number of rows together.
QStringList Texts(const QListWidget* list) {
    QStringList result;
    for (int i = 0; i < list->count(); ++i) {
        result << list->item(i)->text();
    }
    return result;
}

// Makes exactly the given rows selected and sets the current row apart from them. NoUpdate
// matters: it moves the current row without touching the selection, so the current row is selected
// only if it is also in rows. Each row must exist, because item() returns null outside the list.
void SelectRows(QListWidget* list, std::initializer_list<int> rows, int current) {
    list->clearSelection();
    list->setCurrentRow(current, QItemSelectionModel::NoUpdate);
    for (int row : rows) {
        list->item(row)->setSelected(true);
    }
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void browserShowsSourcesAndTheirSections();
    void pickAddsSectionsButNeverHiddenOnes();
    void moveAndDeleteFollowTheRunListRules();
    void copyPutsEveryEntryWithCrLf();
    void fileMenuStatesFollowTheLists();
    void runStopsAtTheFailingEntryAndShowsOneBox();
    void saveToggleClickedTwiceReturnsToItsFirstState();
    void viewerShowsTheVariablesInTheTablesOrder();
    void editAndHelpStartTheDesktopsPrograms();
    void nothingElseRunsWhileTheEngineRuns();
    void pickAddsNothingWhileNoSectionIsSelected();
    void shortcutsActAsSoonAsASelectionAllowsThem();
    void theFolderPaneKeepsTheCurrentFolderInSight();
    void theStatusTextKeepsTheSavePanelsInPlace();
    void aProjectInTheHomeFolderIsShownFromThere();
    void aRunWaitsWhileAnotherRunHoldsTheProject();
    void theStopBoxOpensTheSourceLineTheEngineStoppedAt_data();
    void theStopBoxOpensTheSourceLineTheEngineStoppedAt();
};

void MainWindowTest::browserShowsSourcesAndTheirSections() {
    test::WindowFixture f;
    WriteFile(f.input("b.lkf"), "moss\r\n");
    WriteFile(f.input("a.lkf"), "[a]\r\nmoss\r\n [not]\r\n[_b] x\r\n[c]d]\r\n");
    QVERIFY(f.start());
    MainWindow& w = f.window();
    QCOMPARE(Texts(w.sourceList()), (QStringList{"a.lkf", "b.lkf"}));
    QCOMPARE(w.sourceList()->currentRow(), 0);
    QCOMPARE(Texts(w.sectionList()), (QStringList{"a", "_b", "c"}));
    QVERIFY(w.sectionList()->isEnabled());
    QCOMPARE(w.statusPanels()->panel("excl")->pictureKey(), QString("proj"));
    QCOMPARE(w.statusPanels()->panel("dir")->text(),
             QString::fromStdString(f.input("")).chopped(1));

    w.sourceList()->setCurrentRow(1);  // a file without sections
    QVERIFY(w.sectionList()->count() == 0);
    QVERIFY(!w.sectionList()->isEnabled());
    QVERIFY(!w.findChild<QPushButton*>("cmdPickAll")->isEnabled());
}

void MainWindowTest::pickAddsSectionsButNeverHiddenOnes() {
    test::WindowFixture f;
    WriteFile(f.input("a.lkf"), "[a]\r\n[_b]\r\n[c]\r\n");
    WriteFile(f.input("plain.lkf"), "moss\r\n");
    QVERIFY(f.start());
    MainWindow& w = f.window();
    const QString a = QString::fromStdString(f.input("a.lkf"));
    w.pickAllSections();
    QCOMPARE(Texts(w.runList()), (QStringList{a + " [a]", a + " [c]"}));
    w.sectionList()->setCurrentRow(1);  // _b
    w.pickSection();
    QCOMPARE(w.runList()->count(), 2);
    // No section chosen: every section of the file, as All >>> adds them.
    w.sectionList()->clearSelection();
    w.pickSection();
    QCOMPARE(Texts(w.runList()).mid(2), (QStringList{a + " [a]", a + " [c]"}));
    QVERIFY(w.findChild<QPushButton*>("cmdPick")->toolTip().contains("every section"));
    for (int i = 0; i < 2; ++i) {
        delete w.runList()->takeItem(2);
    }
    w.sourceList()->setCurrentRow(1);
    w.pickSection();
    QCOMPARE(w.runList()->item(2)->text(), QString::fromStdString(f.input("plain.lkf")));

    WriteFile(f.input("accent.lkf"), "[\xE9szak]\r\n");  // "észak" in Windows-1250
    w.refreshFiles();
    w.sourceList()->setCurrentRow(1);
    QCOMPARE(w.sectionList()->item(0)->text(), QString::fromUtf8("\u00E9szak"));
    w.sectionList()->setCurrentRow(0);
    w.pickSection();
    QCOMPARE(w.runList()->item(3)->data(Qt::UserRole).toByteArray(),
             QByteArray::fromStdString(f.input("accent.lkf") + " [\xE9szak]"));
}

void MainWindowTest::moveAndDeleteFollowTheRunListRules() {
    test::WindowFixture f;
    QVERIFY(f.start());
    MainWindow& w = f.window();
    QListWidget* list = w.runList();
    list->addItems({"1", "2", "3", "4", "5"});
    for (int i = 0; i < 5; ++i) {
        list->item(i)->setData(Qt::UserRole, QByteArray::number(i + 1));
    }
    SelectRows(list, {1, 2}, 2);
    w.moveSelectionUp();
    QCOMPARE(Texts(list), (QStringList{"2", "3", "1", "4", "5"}));
    QVERIFY(list->item(0)->isSelected() && list->item(1)->isSelected());
    QVERIFY(!list->item(2)->isSelected());

    SelectRows(list, {0, 2}, 0);  // not one block: nothing moves
    w.moveSelectionDown();
    QCOMPARE(Texts(list), (QStringList{"2", "3", "1", "4", "5"}));

    SelectRows(list, {1, 3}, 3);
    w.deleteSelected();
    QCOMPARE(Texts(list), (QStringList{"2", "1", "5"}));
    QCOMPARE(list->currentRow(), 2);
    QCOMPARE(list->selectedItems().size(), 1);
    QVERIFY(list->item(2)->isSelected());

    w.deleteAll();
    QCOMPARE(list->count(), 0);
}

void MainWindowTest::copyPutsEveryEntryWithCrLf() {
    test::WindowFixture f;
    QVERIFY(f.start());
    f.window().runList()->addItems({"a", "b"});
    f.window().copyRunList();
    QCOMPARE(QApplication::clipboard()->text(), QString("a\r\nb\r\n"));
}

void MainWindowTest::fileMenuStatesFollowTheLists() {
    test::WindowFixture f;
    WriteFile(f.input("a.lkf"), "[a]\r\n");
    QVERIFY(f.start());
    MainWindow& w = f.window();
    w.updateFileMenu();
    QVERIFY(w.action("mnuEdit")->isEnabled());
    QVERIFY(w.action("mnuSelect")->isEnabled());  // no section chosen: it adds them all
    QVERIFY(w.action("mnuSelectAll")->isEnabled());
    QVERIFY(!w.action("mnuRun")->isEnabled());
    QVERIFY(!w.action("mnuDelete")->isEnabled());
    w.sectionList()->setCurrentRow(0);
    w.pickSection();
    w.runList()->item(0)->setSelected(true);
    w.updateFileMenu();
    QVERIFY(w.action("mnuSelect")->isEnabled());
    QVERIFY(w.action("mnuRun")->isEnabled());
    QVERIFY(w.action("mnuDeleteAll")->isEnabled());
    QVERIFY(w.action("mnuDelete")->isEnabled());
    QVERIFY(w.action("mnuAbout")->isEnabled());
    QVERIFY(w.action("mnuLongDraw")->isEnabled());
}

void MainWindowTest::runStopsAtTheFailingEntryAndShowsOneBox() {
    test::WindowFixture f("[Language]\r\nlang=English\r\n[Position]\r\nSaveSingleFile=1\r\n");
    WriteFile(f.input("one.lkf"), "crea,first\r\n");
    WriteFile(f.input("three.lkf"), "crea,third\r\n");
    WriteFile(f.input("two.lkf"), "crea,second\r\nnonsense,line\r\n");
    QVERIFY(f.start());
    MainWindow& w = f.window();
    for (int row : {0, 2, 1}) {  // one, two, three
        w.sourceList()->setCurrentRow(row);
        w.pickSection();
    }
    QStringList boxes;
    w.messageHook = [&boxes](const QString& title, const QString& text) {
        boxes << title + ": " + text;
    };
    w.run();
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes[0].startsWith(w.compiler().text("Messages.s4").c_str()));
    QVERIFY(boxes[0].contains("nonsense,line"));
    QVERIFY(w.runList()->item(0)->isSelected() && w.runList()->item(1)->isSelected());
    QVERIFY(!w.runList()->item(2)->isSelected());
    const std::string combined = test::ReadFile(f.projectFile("complete.inp"));
    QVERIFY(combined.find("crea,first") != std::string::npos);
    QVERIFY(combined.find("three.lkf") == std::string::npos);
    QCOMPARE(w.statusPanels()->panel("stat")->text(), QString("Ready"));
    QVERIFY(!w.compiler().stopped());
    QVERIFY(!w.running());
}

void MainWindowTest::saveToggleClickedTwiceReturnsToItsFirstState() {
    test::WindowFixture f;
    QVERIFY(f.start());
    MainWindow& w = f.window();
    StatusPanel* panel = w.statusPanels()->panel("savesep");
    const QString plain = QString::fromStdString(w.compiler().text("StatusBar1.savesep"));
    const QString active = QString::fromStdString(w.compiler().text("StatusBar1.saveact"));
    // A switched-off toggle shows the plain tool tip and the picture whose key ends in "bw".
    // Switched on, it adds the second text to the tip and drops the "bw".
    QCOMPARE(panel->toolTip(), plain);
    QCOMPARE(panel->pictureKey(), QString("savesepbw"));

    // The first change comes from the panel and the second from the menu action. Panel, check mark
    // and session value must agree after each, whichever way was used. Bevel 1 stands for on and 2
    // for off.
    QTest::mouseClick(panel, Qt::LeftButton);
    QCOMPARE(panel->bevel(), 1);
    QCOMPARE(panel->toolTip(), plain + " " + active);
    QCOMPARE(panel->pictureKey(), QString("savesep"));
    QVERIFY(w.action("mnuSaveSep")->isChecked());
    QVERIFY(w.compiler().session.saveSepOn);

    w.action("mnuSaveSep")->trigger();
    QCOMPARE(panel->bevel(), 2);
    QCOMPARE(panel->toolTip(), plain);
    QVERIFY(!w.action("mnuSaveSep")->isChecked());
    QVERIFY(!w.compiler().session.saveSepOn);

    QTest::mouseClick(w.statusPanels()->panel("stat"), Qt::LeftButton);  // not a toggle
    QCOMPARE(w.statusPanels()->panel("saveone")->bevel(), 2);
}

void MainWindowTest::viewerShowsTheVariablesInTheTablesOrder() {
    test::WindowFixture f;
    // The whole item text is sorted, so "a1=4" comes before "A=1"; only the exact prefix
    // "zTMP" hides a variable.
    WriteFile(f.input("vars.lkf"), "let,b=2,A=1,ZTMPx=3,a1=4\r\n");
    QVERIFY(f.start());
    MainWindow& w = f.window();
    w.showVariables();
    QVERIFY(w.variablesWindow()->isVisible());
    QCOMPARE(w.variablesWindow()->variablesList()->count(), 0);  // before any compilation
    w.pickSection();
    w.run();
    QCOMPARE(Texts(w.variablesWindow()->variablesList()),
             (QStringList{"a1=4", "A=1", "b=2", "ZTMPx=3"}));
    const QPoint offset = w.variablesWindow()->pos() - w.pos();
    QVERIFY(offset.x() > 0 && offset.y() > 0);
}

void MainWindowTest::editAndHelpStartTheDesktopsPrograms() {
    test::WindowFixture f;
    WriteFile(f.input("a b.lkf"), "moss\r\n");
    QVERIFY(f.start());
    MainWindow& w = f.window();
    QStringList messages;
    w.messageHook = [&messages](const QString&, const QString& text) { messages << text; };
    w.editSource();
    QCOMPARE(f.started().size(), size_t(1));
    QCOMPARE(f.started()[0], (std::vector<std::string>{test::kDesktopOpener, f.input("a b.lkf")}));

    w.showHelp();  // the guide is not there
    QCOMPARE(f.started().size(), size_t(1));
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].contains(QString::fromStdString(f.helpFile())));
    // The guide opens in the program's own window, whether or not a browser is there.
    f.installGuide();
    w.showHelp();
    QVERIFY(w.helpWindow() != nullptr && w.helpWindow()->isVisible());
    QCOMPARE(f.started().size(), size_t(1));
}

// The window paints while the engine runs; the commands that arrive then are refused, and
// the menu's check marks keep telling the state of the save toggles.
void MainWindowTest::nothingElseRunsWhileTheEngineRuns() {
    test::WindowFixture f;
    WriteFile(f.input("a.lkf"), "crea,first\r\n");
    QVERIFY(f.start());
    MainWindow& w = f.window();
    w.activateWindow();
    w.pickSection();
    bool arrived = false;
    QTimer::singleShot(0, &w, [&] {
        arrived = w.running();
        QTest::keyClick(&w, Qt::Key_F5, Qt::ControlModifier);    // mnuSaveOne
        QTest::keyClick(&w, Qt::Key_Delete, Qt::ShiftModifier);  // mnuDeleteAll
        QTest::mouseClick(w.statusPanels()->panel("savesep"), Qt::LeftButton);
    });
    w.run();
    QVERIFY(arrived);
    QCOMPARE(w.runList()->count(), 1);
    QCOMPARE(w.statusPanels()->panel("saveone")->bevel(), 2);
    QCOMPARE(w.statusPanels()->panel("savesep")->bevel(), 2);
    QVERIFY(!w.action("mnuSaveOne")->isChecked());
    QVERIFY(!w.action("mnuSaveSep")->isChecked());
    QTest::keyClick(&w, Qt::Key_F5, Qt::ControlModifier);  // after the run it toggles
    QCOMPARE(w.statusPanels()->panel("saveone")->bevel(), 1);
}

// The sections list takes the focus when a file is picked; that must not make its first
// section the chosen one: with none chosen, the whole file is added, section by section.
void MainWindowTest::pickAddsNothingWhileNoSectionIsSelected() {
    test::WindowFixture f;
    WriteFile(f.input("a.lkf"), "[a]\r\n[b]\r\n");
    QVERIFY(f.start());
    MainWindow& w = f.window();
    QVERIFY(w.sectionList()->selectedItems().isEmpty());
    w.pickSection();
    QTest::mouseDClick(w.sourceList()->viewport(), Qt::LeftButton, {},
                       w.sourceList()->visualItemRect(w.sourceList()->item(0)).center());
    w.pickSection();
    const QString a = QString::fromStdString(f.input("a.lkf"));
    const QStringList added = Texts(w.runList());
    QVERIFY(added.size() >= 4 && added.size() % 2 == 0);
    for (qsizetype i = 0; i < added.size(); ++i) {
        QCOMPARE(added[i], a + (i % 2 == 0 ? " [a]" : " [b]"));
    }
    w.runList()->clear();
    w.sectionList()->setCurrentRow(1);
    w.pickSection();
    QCOMPARE(Texts(w.runList()), (QStringList{a + " [b]"}));
}

void MainWindowTest::shortcutsActAsSoonAsASelectionAllowsThem() {
    test::WindowFixture f;
    WriteFile(f.input("a.lkf"), "[a]\r\n");
    QVERIFY(f.start());
    MainWindow& w = f.window();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(!w.action("mnuRun")->isEnabled());
    w.sectionList()->setCurrentRow(0);  // the File menu is never opened
    QVERIFY(w.action("mnuSelect")->isEnabled());
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(w.runList()->count(), 1);
    QVERIFY(w.action("mnuRun")->isEnabled());
    QVERIFY(w.action("mnuDeleteAll")->isEnabled());
    QTest::keyClick(&w, Qt::Key_Delete, Qt::ShiftModifier);
    QCOMPARE(w.runList()->count(), 0);
    QVERIFY(!w.action("mnuRun")->isEnabled());
}

// Many folders and one long name beside the way to the current folder: the list scrolls
// down to the current folder but never sideways, so every name shows its beginning, on
// start and after the home button.
void MainWindowTest::theFolderPaneKeepsTheCurrentFolderInSight() {
    test::WindowFixture f;
    std::filesystem::create_directories(f.projectFile(std::string(200, 'x')));
    for (int i = 0; i < 40; ++i) {
        std::filesystem::create_directories(f.projectFile("a-audit-" + std::to_string(i)));
    }
    QVERIFY(f.start());
    auto* dir1 = f.window().findChild<QTreeView*>("Dir1");
    QVERIFY(dir1 != nullptr);
    for (int pass = 0; pass < 2; ++pass) {
        QTRY_VERIFY(dir1->currentIndex().isValid() &&
                    dir1->currentIndex().data().toString() == QString("inputs"));
        QTRY_VERIFY(dir1->horizontalScrollBar()->maximum() > 0);
        // The list scrolls once its rows have settled, which a slow (sanitized) build
        // reaches later: wait for it rather than for a fixed time.
        QTRY_VERIFY(
            dir1->viewport()->rect().contains(dir1->viewport()->rect().center().x(),
                                              dir1->visualRect(dir1->currentIndex()).center().y()));
        QTest::qWait(400);  // the scroll after the rows settle has come
        QCOMPARE(dir1->horizontalScrollBar()->value(), 0);
        QVERIFY(dir1->visualRect(dir1->indexAt(QPoint(1, 1))).left() >= 0);
        f.window().showProjectFolder();  // the home button
    }
}

void MainWindowTest::theStatusTextKeepsTheSavePanelsInPlace() {
    test::WindowFixture f;
    QVERIFY(f.start());
    MainWindow& w = f.window();
    StatusPanel* stat = w.statusPanels()->panel("stat");
    StatusPanel* saveOne = w.statusPanels()->panel("saveone");
    // The layout must have settled before the reference width and position are taken, or the later
    // comparisons would measure its first arrangement.
    QApplication::processEvents();
    const int width = stat->width();
    const int saveLeft = saveOne->x();
    for (const char* key : {"StatusBar1.stat3", "StatusBar1.stat4", "StatusBar1.stat1"}) {
        stat->setText(QString::fromStdString(w.compiler().session.texts.text(key)));
        QApplication::processEvents();
        QCOMPARE(stat->width(), width);
        QCOMPARE(saveOne->x(), saveLeft);
        // A fixed width alone could cut a text off, so each text must also be narrower than the
        // panel.
        QVERIFY(stat->fontMetrics().horizontalAdvance(stat->text()) < width);
    }
}

void MainWindowTest::aProjectInTheHomeFolderIsShownFromThere() {
    test::WindowFixture f;
    const QByteArray savedHome = qgetenv("HOME");
    const QString home = QString::fromStdString(f.program(""));
    qputenv("HOME", home.toLocal8Bit());
    const bool started = f.start();
    // HOME is changed only around the start and put back before the result is checked. QVERIFY
    // leaves the function on failure, which would otherwise carry the changed value into the
    // following tests.
    qputenv("HOME", savedHome);
    QVERIFY(started);
    auto* drives = f.window().findChild<QComboBox*>("Drive1");
    const QString homeFolder = QDir(home).absolutePath();
    QCOMPARE(drives->itemText(0), homeFolder);
    QCOMPARE(drives->currentText(), homeFolder);
    auto* dir1 = f.window().findChild<QTreeView*>("Dir1");
    auto* model = qobject_cast<QFileSystemModel*>(dir1->model());
    QCOMPARE(model->filePath(dir1->rootIndex()), homeFolder);
}

// Another run (a command line) holds the project: the window's run waits, says so in the
// status bar and keeps drawing, and runs once the other has ended.
void MainWindowTest::aRunWaitsWhileAnotherRunHoldsTheProject() {
    test::WindowFixture f("[Language]\r\nlang=English\r\n[Position]\r\nSaveSingleFile=1\r\n");
    WriteFile(f.input("a.lkf"), "crea,first\r\n");
    QVERIFY(f.start());
    MainWindow& w = f.window();
    w.pickSection();
    ProjectLock otherRun(w.compiler().session.projectDir);
    QCOMPARE(otherRun.tryHold(), ProjectLock::Outcome::Held);
    QString statusWhileWaiting;
    bool ranMeanwhile = true;
    QTimer::singleShot(300, &w, [&] {
        statusWhileWaiting = w.statusPanels()->panel("stat")->text();
        ranMeanwhile = std::filesystem::exists(f.projectFile("tmpinput.txt"));
        otherRun.release();
    });
    QStringList boxes;
    w.messageHook = [&boxes](const QString&, const QString& text) { boxes << text; };
    w.run();
    QCOMPARE(statusWhileWaiting, QString::fromStdString(w.compiler().text("StatusBar1.waiting")));
    QVERIFY(!ranMeanwhile);
    QVERIFY(boxes.isEmpty());
    QVERIFY(test::ReadFile(f.projectFile("complete.inp")).find("crea,first") != std::string::npos);
    QVERIFY(!w.running());
}

// The engine stops in an inserted module: the box names the module's line and the insert,
// and its button starts the editor at that line; the run's warnings follow in a box of
// their own. A double click on the message does what the button does.
void MainWindowTest::theStopBoxOpensTheSourceLineTheEngineStoppedAt_data() {
    QTest::addColumn<bool>("doubleClick");
    QTest::newRow("button") << false;
    QTest::newRow("double click on the message") << true;
}

void MainWindowTest::theStopBoxOpensTheSourceLineTheEngineStoppedAt() {
    QFETCH(bool, doubleClick);
    test::WindowFixture f;
    WriteFile(f.input("main.lkf"), "insert,m\r\nrepeat=1\r\n");
    WriteFile(f.input("m.lkm"), "repeat\r\nmoss,|lenn(1)|\r\nendrepeat\r\nnonsense,line\r\n");
    QVERIFY(f.start());
    f.makeMissing(test::kDesktopOpener);  // so the first text editor, which takes +LINE, opens it
    MainWindow& w = f.window();
    w.sourceList()->setCurrentRow(0);
    w.pickSection();
    const QString openSource = w.compiler().text("Window.openSource").c_str();
    QStringList boxes;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        boxes << box->windowTitle() + ": " + box->text();
        auto* message = box->findChild<QLabel*>("qt_msgbox_label");
        if (doubleClick && boxes.size() == 1 && message != nullptr) {
            QTest::mouseDClick(message, Qt::LeftButton);
            return;
        }
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == openSource && boxes.size() == 1) {
                button->click();
                return;
            }
        }
        box->button(QMessageBox::Ok)->click();
    });
    answer.start(0);
    w.run();
    answer.stop();
    QCOMPARE(boxes.size(), 2);
    QVERIFY(boxes[0].startsWith(w.compiler().text("Messages.s4").c_str()));
    QVERIFY(boxes[0].contains("nonsense,line"));
    QVERIFY(boxes[0].contains("m.lkm line 4"));
    QVERIFY(boxes[0].contains("main.lkf line 1"));
    QCOMPARE(f.started().size(), size_t(1));
    QCOMPARE(f.started()[0],
             (std::vector<std::string>{"gnome-text-editor", "+4", f.input("m.lkm")}));
    QVERIFY(boxes[1].startsWith(w.compiler().text("Window.warningsTitle").c_str()));
    QVERIFY(boxes[1].contains("lenn is no function"));
    QVERIFY(boxes[1].contains("m.lkm line 2"));
}

// The class with Q_OBJECT is defined in this source file, so the generated moc code is included
// below it, where the class is already known.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
