// The main window's saved state: the restore from Larkspire.ini, the folder pane, the
// message window of the start-up, and what closing the window writes back.

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <chrono>
#include <filesystem>

#include "gui/gui_fixture.h"
#include "mainwindow/message_window.h"
#include "mainwindow/status_panels.h"
#include "mainwindow/twips.h"

using namespace lark;

namespace {

// A start on these settings finds no [Position] section and has to place the window itself.
const char* kLanguage = "[Language]\r\nlang=English\r\n";

std::string SettingsWith(const std::string& position) {
    return std::string(kLanguage) + "[Position]\r\n" + position;
}

}  // namespace

// Qt Test runs each private slot as a test, so a new test needs its line here as well as its body.
// The tests of the main window build a WindowFixture of their own rather than share one.
class WindowStateTest : public QObject {
    Q_OBJECT

  private slots:
    void withoutPositionTheWindowIsCentredWithThePaneShown();
    void aNegativeTopPutsTheWindowAtTheTopEdge();
    void anOutOfRangeWidthCentresTheWindow();
    void aHiddenPaneReopensAtItsStoredWidth();
    void wideStoredColumnsComeBackAsTheyWere();
    void closingWritesThePositionBackAndTheNextStartUsesIt();
    void theLastFileIsSelectedAgain();
    void columnsSqueezedByANarrowWindowGrowBack();
    void aResizeIsSavedAndAStartThatChangesNothingWritesNothing();
    void startupMessageWidensToItsText();
};

void WindowStateTest::withoutPositionTheWindowIsCentredWithThePaneShown() {
    test::WindowFixture f(kLanguage);
    QVERIFY(f.start());
    MainWindow& w = f.window();
    const QRect screen = w.screen()->availableGeometry();
    // Halving whole pixels can put the centre one pixel off: for a screen 1920 wide and a window
    // 701 wide, 960 - 350 gives 610, but (1920 - 701) / 2 gives 609.
    QVERIFY(qAbs(w.x() - (screen.left() + screen.width() / 2 - w.width() / 2)) <= 1);
    QVERIFY(qAbs(w.y() - (screen.top() + screen.height() / 2 - w.height() / 2)) <= 1);
    QVERIFY(w.folderPaneShown());
    QVERIFY(w.action("mnuDir")->isChecked());
    // Bevel 2 is the panel switched off; the closing test clicks it and finds bevel 1 after the
    // restart.
    QCOMPARE(w.statusPanels()->panel("saveone")->bevel(), 2);
    QCOMPARE(w.statusPanels()->panel("stat")->text(), QString("Ready"));
}

// The top is corrected alone: left, width and column widths still come from the settings, so this
// one bad value does not bring the defaults back.
void WindowStateTest::aNegativeTopPutsTheWindowAtTheTopEdge() {
    test::WindowFixture f(
        SettingsWith("Dir=True\r\nTop=-200\r\nLeft=300\r\nWidth=9000\r\nHeight=5000\r\n"
                     "dirWidth=2000\r\ninpWidth=2000\r\nsubWidth=1500\r\nrunWidth=3000\r\n"));
    QVERIFY(f.start());
    MainWindow& w = f.window();
    const QRect screen = w.screen()->availableGeometry();
    QCOMPARE(w.y(), screen.top());
    // The settings hold twips, counted from the available screen area. At 15 twips to a pixel,
    // Left=300 is 20 pixels and Width=9000 is 600. The column layout stays in twips, so its widths
    // are compared without PixelsX.
    QCOMPARE(w.x(), screen.left() + PixelsX(&w, 300));
    QCOMPARE(w.width(), PixelsX(&w, 9000));
    QCOMPARE(w.columnLayout().inps.width, 2000);
}

// Unlike a negative top, a width out of range overrides other stored values too: Left=100 gives
// way to the centre and Dir=False to a shown pane.
void WindowStateTest::anOutOfRangeWidthCentresTheWindow() {
    test::WindowFixture f(
        SettingsWith("Dir=False\r\nTop=100\r\nLeft=100\r\nWidth=40000\r\nHeight=5000\r\n"
                     "dirWidth=2000\r\ninpWidth=2000\r\nsubWidth=1500\r\nrunWidth=3000\r\n"));
    QVERIFY(f.start());
    MainWindow& w = f.window();
    const QRect screen = w.screen()->availableGeometry();
    QVERIFY(qAbs(w.x() - (screen.left() + screen.width() / 2 - w.width() / 2)) <= 1);
    QVERIFY(w.width() < PixelsX(&w, 40000));
    QVERIFY(w.folderPaneShown());  // the guard shows the pane
}

void WindowStateTest::aHiddenPaneReopensAtItsStoredWidth() {
    test::WindowFixture f(
        SettingsWith("Dir=False\r\nTop=100\r\nLeft=100\r\nWidth=11000\r\nHeight=6000\r\n"
                     "dirWidth=2000\r\ninpWidth=2000\r\nsubWidth=1500\r\nrunWidth=3000\r\n"));
    QVERIFY(f.start());
    MainWindow& w = f.window();
    QVERIFY(!w.folderPaneShown());
    QVERIFY(!w.action("mnuDir")->isChecked());
    QCOMPARE(w.columnLayout().inps.left, 0);
    QCOMPARE(f.position("Dir"), std::string("False"));
    w.toggleFolderPane();
    QVERIFY(w.folderPaneShown());
    QCOMPARE(w.columnLayout().dir.width, 2000);
    QCOMPARE(f.position("Dir"), std::string("True"));
}

// Columns that fill a wide window keep their widths: the window is laid out on its own
// size, not on the size its area has before it is first shown.
void WindowStateTest::wideStoredColumnsComeBackAsTheyWere() {
    // The stored widths add up to 9500 twips with the pane and 7500 without it, both below the
    // window's 12000, so neither round has to squeeze a column.
    for (const char* dir : {"True", "False"}) {
        test::WindowFixture f(SettingsWith(std::string("Dir=") + dir +
                                           "\r\nTop=0\r\nLeft=0\r\nWidth=12000\r\n"
                                           "Height=6000\r\ndirWidth=2000\r\ninpWidth=3000\r\n"
                                           "subWidth=3000\r\nrunWidth=1500\r\n"));
        QVERIFY(f.start());
        const ColumnLayout& l = f.window().columnLayout();
        QCOMPARE(l.inps.width, 3000);
        QCOMPARE(l.subs.width, 3000);
        QCOMPARE(f.window().savedDirWidth(), 2000);
    }
}

void WindowStateTest::closingWritesThePositionBackAndTheNextStartUsesIt() {
    test::WindowFixture f(kLanguage);
    QVERIFY(f.start());
    f.window().move(f.window().screen()->availableGeometry().topLeft() + QPoint(40, 30));
    f.window().resize(700, 420);
    f.window().toggleFolderPane();  // hide the pane
    QTest::mouseClick(f.window().statusPanels()->panel("saveone"), Qt::LeftButton);
    f.window().close();
    QCOMPARE(f.position("Dir"), std::string("False"));
    QCOMPARE(f.position("SaveSingleFile"), std::string("1"));
    QCOMPARE(f.position("SaveSeparateFiles"), std::string("2"));
    QVERIFY(!f.position("Top").empty());
    QVERIFY(!f.position("runWidth").empty());

    f.restart();
    MainWindow& w = f.window();
    QCOMPARE(w.size(), QSize(700, 420));
    QVERIFY(!w.folderPaneShown());
    QCOMPARE(w.statusPanels()->panel("saveone")->bevel(), 1);
    QVERIFY(w.compiler().session.saveOneOn);
}

void WindowStateTest::theLastFileIsSelectedAgain() {
    test::WindowFixture f;
    test::WriteFile(f.input("a.lkf"), "");
    test::WriteFile(f.input("b.lkf"), "");
    QVERIFY(f.start());
    f.window().sourceList()->setCurrentRow(1);
    f.window().close();
    QCOMPARE(f.position("LastFile"), f.input("b.lkf"));
    f.restart();
    QCOMPARE(f.window().sourceList()->currentItem()->text(), QString("b.lkf"));
}

// A narrow window squeezes the columns for display, while the widths they should have are kept
// apart; those return with the room and are the ones saved.
void WindowStateTest::columnsSqueezedByANarrowWindowGrowBack() {
    test::WindowFixture f(
        SettingsWith("Top=0\r\nLeft=0\r\nWidth=14000\r\nHeight=6000\r\n"
                     "Dir=True\r\ndirWidth=3000\r\ninpWidth=3000\r\n"
                     "subWidth=3000\r\nrunWidth=1500\r\n"));
    QVERIFY(f.start());
    MainWindow& w = f.window();
    const QSize wide = w.size();
    w.resize(w.minimumSize());
    // QTRY_COMPARE handles events while it waits, since the layout may follow the resize only
    // later.
    QTRY_COMPARE(w.columnLayout().subs.width, columns::kMinListWidth);
    w.resize(wide);
    QTRY_COMPARE(w.columnLayout().subs.width, 3000);
    QCOMPARE(w.columnLayout().inps.width, 3000);
    QCOMPARE(w.columnLayout().dir.width, 3000);
    w.resize(w.minimumSize());
    QTRY_COMPARE(w.columnLayout().subs.width, columns::kMinListWidth);
    w.close();  // a narrow window saves the widths the columns come back to
    QCOMPARE(f.position("subWidth"), std::string("3000"));
}

// The state is saved as the window's size changes, once the resizing events are handled;
// a start that finds the settings holding the state already leaves the file alone.
void WindowStateTest::aResizeIsSavedAndAStartThatChangesNothingWritesNothing() {
    test::WindowFixture f(kLanguage);
    QVERIFY(f.start());
    f.window().resize(720, 430);
    const std::string width = std::to_string(TwipsX(&f.window(), 720));
    QTRY_COMPARE(f.position("Width"), width);
    f.window().close();
    const std::string ini = f.program("Larkspire.ini");
    const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    // The file is dated after the close, which may write it, and before the restart. With a time
    // an hour back, a write by the new start shows even where file times are coarse.
    std::filesystem::last_write_time(ini, hourAgo);
    f.restart();
    QCOMPARE(f.window().size(), QSize(720, 430));
    // Saving waits for the resize events, so a write could still come after the start; without
    // this pause the comparison might pass too early.
    QTest::qWait(100);
    QCOMPARE(std::filesystem::last_write_time(ini), hourAgo);
}

void WindowStateTest::startupMessageWidensToItsText() {
    // The run of 120 letters has no space to break at, so the window itself has to grow.
    const QString longText = QString("File not found: /") + QString(120, 'x');
    MessageWindow box("", longText, "");
    box.show();
    QCOMPARE(box.windowTitle(), QString("Larkspire "));
    QCOMPARE(box.okButton()->text(), QString("OK"));
    const QLabel* label = box.messageLabel();
    QVERIFY(box.width() >= label->x() + label->width());
    // QRect::right() is left + width - 1: a button at 10 that is 80 wide ends at 89 and fits a
    // window of 90.
    QVERIFY(box.okButton()->geometry().right() < box.width());
}

// Supplies main() with a QApplication. The .moc file is included below because the Q_OBJECT class
// is declared in a .cpp file.
QTEST_MAIN(WindowStateTest)
#include "window_state_test.moc"
