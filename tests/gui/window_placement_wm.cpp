// Where the main window comes back to, under a window manager that gives it a frame and
// a title bar: the whole frame stays on the screen's free area.

#include <QScreen>
#include <QtTest>

#include "gui/gui_fixture.h"

using namespace lark;

class WindowPlacementTest : public QObject {
    Q_OBJECT

  private slots:
    void aWindowStoredBelowTheScreenComesBackWithItsFrameOnIt();
};

// Top 11000 and height 6600 twips (733 and 440 pixels) on a 1000-pixel screen: the window
// moves up until its frame's bottom, not its own, is on the screen.
void WindowPlacementTest::aWindowStoredBelowTheScreenComesBackWithItsFrameOnIt() {
    test::WindowFixture f(
        "[Language]\r\nlang=English\r\n[Position]\r\nTop=11000\r\nLeft=600\r\n"
        "Width=12000\r\nHeight=6600\r\nDir=True\r\n");
    QVERIFY(f.start());
    MainWindow& w = f.window();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY(w.frameGeometry().height() > w.height());  // the frame has come
    const QRect area = w.screen()->availableGeometry();
    QTRY_VERIFY2(area.contains(w.frameGeometry()),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4 on %5x%6")
                                .arg(w.frameGeometry().x())
                                .arg(w.frameGeometry().y())
                                .arg(w.frameGeometry().width())
                                .arg(w.frameGeometry().height())
                                .arg(area.width())
                                .arg(area.height())));
    QCOMPARE(w.height(), 440);
}

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_wm.moc"
