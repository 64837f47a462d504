// The long-section window on a project of its own: opening it from the main window, its
// document commands, the field checks, the grid with its pickers, and the drawing's
// picture.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSplitter>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>
#include <cmath>
#include <filesystem>
#include <set>

#include "foundation/text.h"
#include "gui/gui_fixture.h"
#include "hosts/embedded_mx/embedded_mx.h"
#include "quicklong/core/mx_colours.h"
#include "quicklong/drawing_picture.h"
#include "quicklong/drawing_preview.h"
#include "quicklong/further_strings_grid.h"
#include "quicklong/mx_pickers.h"
#include "quicklong/quicklong_window.h"
#include "quicklong/string_choice_window.h"

using namespace lark;
using lark::test::ReadFile;
using lark::test::WriteFile;

namespace {

// Formats one point as four right-aligned fields of 12 characters with three decimals, 48
// characters in all: 100 becomes "     100.000". The columns hold only while each number fits into
// its 12 characters; snprintf keeps a longer result within the buffer.
std::string Point(double x, double y, double z, double chainage) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%12.3f%12.3f%12.3f%12.3f", x, y, z, chainage);
    return buffer;
}

// Runs GENIO input that stores the road AB12 (chainage 0 to 800.5) and the strings PK01
// and GL01 in the model road.
void SeedRoad(test::WindowFixture& f) {
    const std::string terminator = "       0.000       0.000";
    const std::string input = "geni,road\r\n080,AB12\r\n" + Point(100, 100, 10, 0) + "\r\n" +
                              Point(900.5, 100, 11, 800.5) + "\r\n" + terminator +
                              "\r\n080,PK01\r\n" + Point(100, 110, 10, 0) + "\r\n" +
                              Point(900, 110, 12, 800) + "\r\n" + terminator + "\r\n999\r\n";
    WriteFile(f.projectFile("seed.txt"), input);
    QCOMPARE(f.mx().modelCommand("input", {f.projectFile("seed.txt")}), 0);
}

struct Opened {
    explicit Opened(test::WindowFixture& fixture) : f(fixture) {
        f.window().openLongSection();
        window = f.window().quickLongWindow();
        window->messageHook = [this](const QString&, const QString& text) { messages << text; };
        window->saveQuestionHook = [this](const QString& text) {
            questions << text;
            return answer;
        };
    }
    QLineEdit* field(const char* key) const {
        return qobject_cast<QLineEdit*>(window->control(key));
    }
    QComboBox* combo(const char* key) const {
        return qobject_cast<QComboBox*>(window->control(key));
    }
    MxPicker* picker(const char* key) const {
        return qobject_cast<MxPicker*>(window->control(key));
    }
    test::WindowFixture& f;
    QuickLongWindow* window = nullptr;
    QStringList messages;
    QStringList questions;  // whether to save unsaved changes
    QuickLongWindow::SaveChoice answer = QuickLongWindow::SaveChoice::Discard;
};

constexpr qreal kPointsACentimetre = 72 / 2.54;

// What a test reads of a PDF page: its size and the x of its vertical lines, in points
// from the left, each x once, in order.
struct PdfPage {
    qreal width = 0;
    qreal height = 0;
    std::vector<qreal> verticalLines;
};

PdfPage ReadPdfPage(const QString& path) {
    QFile file(path);
    PdfPage page;
    if (!file.open(QIODevice::ReadOnly)) {
        return page;
    }
    const QByteArray pdf = file.readAll();
    const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    const QRegularExpressionMatch size = box.match(QString::fromLatin1(pdf));
    page.width = size.captured(1).toDouble();
    page.height = size.captured(2).toDouble();
    // The page's content is a deflated stream: the matrix from the painter's pixels to
    // points ("s 0 0 -s 0 h cm"), then the lines as "x y m" and "x y l".
    for (qsizetype at = pdf.indexOf("stream"); at >= 0; at = pdf.indexOf("stream", at + 1)) {
        qsizetype start = at + 6;
        start += pdf.at(start) == '\r' ? 2 : 1;
        const qsizetype end = pdf.indexOf("endstream", start);
        QByteArray deflated = pdf.mid(start, end - start);
        deflated.prepend(QByteArray::fromHex("00400000"));  // the size qUncompress expects
        const QString content = QString::fromLatin1(qUncompress(deflated));
        const QRegularExpressionMatch matrix =
            QRegularExpression(QStringLiteral("([0-9.]+) 0 0 -[0-9.]+ 0 [0-9.]+ cm"))
                .match(content);
        if (!matrix.hasMatch()) {
            continue;
        }
        const qreal scale = matrix.captured(1).toDouble();
        const QRegularExpression line(
            QStringLiteral("([0-9.]+) ([0-9.]+) m\\s+([0-9.]+) ([0-9.]+) l"));
        std::set<qlonglong> xs;
        for (auto it = line.globalMatch(content); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured(1) == m.captured(3) && m.captured(2) != m.captured(4)) {
                xs.insert(qRound64(m.captured(1).toDouble() * scale * 1000));
            }
        }
        for (const qlonglong x : xs) {
            page.verticalLines.push_back(x / 1000.0);
        }
        break;
    }
    return page;
}

std::string DemoFile(const std::string& name) {
    return std::string(LARKSPIRE_DATA_DIR) + "/../demo/" + name;
}

// Starts the window's program with the long-section module and the demo road stored.
bool StartOnTheDemoRoad(test::WindowFixture& f) {
    std::filesystem::copy_file(std::string(LARKSPIRE_DATA_DIR) + "/QuickLong.lkm",
                               f.program("QuickLong.lkm"));
    // The demo road's MX lines, without the source's comment lines.
    std::string road;
    for (const std::string& line : SplitLines(ReadFile(DemoFile("longsection.lkf")))) {
        road += line.rfind("##", 0) == 0 ? "" : line + "\r\n";
    }
    WriteFile(f.input("road.txt"), road);
    return f.start() && f.mx().modelCommand("input", {f.input("road.txt")}) == 0;
}

}  // namespace

class QuickLongWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void theMainWindowIsHiddenUntilQuickLongCloses();
    void newOpenAndSaveKeepTheDocumentAndItsCaption();
    void unsavedChangesAreShownAndAskedForBeforeTheyAreLost();
    void ctrlXCutsInATextFieldAndExitsElsewhere();
    void theGroundStringDefmodsNamesIsTheValueDrawUses();
    void theWindowFitsASmallScreenAndKeepsItsSizeAndSplit();
    void chainagesScalesAndTheDatumAreChecked();
    void gridRowsAreInsertedDeletedAndScrolled();
    void gridClicksOpenTheirPickers();
    void drawRefusesAMissingModelWithItsMessage();
    void openingADocumentChecksItsChainages();
    void drawRunsThroughTheMainWindowAndShowsTheDrawing();
    void theDrawingIsPaintedInItsColoursAndStyles();
};

void QuickLongWindowTest::theMainWindowIsHiddenUntilQuickLongCloses() {
    test::WindowFixture f;
    QVERIFY(f.start());
    Opened q(f);
    QVERIFY(q.window->isVisible());
    QVERIFY(!f.window().isVisible());
    QCOMPARE(q.window->windowTitle(), QStringLiteral("Larkspire - QuickLong drawing - Untitled"));
    // Closing is what brings the main window back, so the user is never left without a visible
    // window.
    q.window->close();
    QVERIFY(f.window().isVisible());
}

void QuickLongWindowTest::newOpenAndSaveKeepTheDocumentAndItsCaption() {
    test::WindowFixture f;
    QVERIFY(f.start());
    Opened q(f);
    // The window opens on the document New gives.
    QCOMPARE(q.window->document(), LkdDocument::Defaults());
    q.field("XS")->setText(QStringLiteral("12"));
    q.window->newDocument();
    QCOMPARE(q.window->document(), LkdDocument::Defaults());
    QVERIFY(!std::filesystem::exists(f.program("Untitled.lkd")));

    const std::string path = f.projectFile("road.lkd");
    WriteFile(path, "labl=pk02,3,255,1\r\nlabl=pk01,2,16776960,5\r\ngr2=-1\r\nHS=  2000\r\n");
    q.window->fileDialogHook = [&](bool) { return QString::fromStdString(path); };
    q.window->openDocument();
    QCOMPARE(q.window->windowTitle(), QStringLiteral("Larkspire - QuickLong drawing - road"));
    QVERIFY(qobject_cast<QRadioButton*>(q.window->control("gr2"))->isChecked());
    QVERIFY(q.picker("Mtri")->isVisibleTo(q.window));
    QVERIFY(!q.picker("Trph")->isVisibleTo(q.window));
    QCOMPARE(q.window->grid()->dataRows(), 2);
    QCOMPARE(q.window->grid()->currentDataRow(), 1);

    // Save of a named document writes to the file chosen last, without asking.
    q.window->fileDialogHook = [](bool) -> QString { throw std::logic_error("asked"); };
    q.window->saveDocument();
    const std::string saved = ReadFile(path);
    QVERIFY(saved.find("labl=pk02,3,255,1\r\nlabl=pk01,2,16776960,5\r\n") != std::string::npos);
    QVERIFY(saved.find("HS=  2000\r\n") != std::string::npos);
    QVERIFY(saved.find("gr1=0\r\n") != std::string::npos);

    // Save as asks; cancelling changes nothing.
    q.window->fileDialogHook = [](bool) { return QString(); };
    q.window->saveDocumentAs();
    q.window->openDocument();
    QCOMPARE(q.window->docName(), std::string("road"));
    const std::string other = f.projectFile("other.lkd");
    q.window->fileDialogHook = [&](bool save) {
        return save ? QString::fromStdString(other) : QString();
    };
    q.window->saveDocumentAs();
    QCOMPARE(q.window->docName(), std::string("other"));
    QCOMPARE(ReadFile(other), saved);
}

void QuickLongWindowTest::unsavedChangesAreShownAndAskedForBeforeTheyAreLost() {
    using Choice = QuickLongWindow::SaveChoice;
    test::WindowFixture f;
    QVERIFY(f.start());
    Opened q(f);
    const QString title = QStringLiteral("Larkspire - QuickLong drawing - Untitled");
    QCOMPARE(q.window->windowTitle(), title);
    q.field("XS")->setText(QStringLiteral("12"));
    QCOMPARE(q.window->windowTitle(), title + QStringLiteral("*"));
    q.field("XS")->clear();  // back as it was: nothing to save
    QVERIFY(!q.window->modified());
    q.window->grid()->insertDataRow();
    QVERIFY(q.window->modified());

    const std::string path = f.projectFile("kept.lkd");
    WriteFile(path, "XS=5\r\n");
    q.window->fileDialogHook = [&](bool) { return QString::fromStdString(path); };
    const std::pair<const char*, std::function<void()>> commands[] = {
        {"New", [&] { q.window->newDocument(); }},
        {"Open", [&] { q.window->openDocument(); }},
        {"Exit", [&] { q.window->action("mnuExit")->trigger(); }},
    };
    for (const auto& [name, command] : commands) {
        q.field("XE")->setText(QStringLiteral("70"));
        q.questions.clear();
        q.answer = Choice::Cancel;
        command();
        QCOMPARE(q.questions.size(), 1);
        QVERIFY2(q.questions[0].contains(QString::fromStdString(q.window->docName())), name);
        QVERIFY2(q.window->isVisible() && q.field("XE")->text() == QStringLiteral("70"), name);
        q.answer = Choice::Discard;
        command();
        QVERIFY2(!q.window->isVisible() || q.field("XE")->text().isEmpty(), name);
    }
    QVERIFY(f.window().isVisible());

    // Save: the changes are written, then the window closes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the closed window
    Opened again(f);
    again.field("XS")->setText(QStringLiteral("33"));
    again.answer = Choice::Save;
    again.window->fileDialogHook = [&](bool save) {
        return save ? QString::fromStdString(path) : QString();
    };
    QVERIFY(again.window->close());
    QVERIFY(ReadFile(path).find("XS=33\r\n") != std::string::npos);
}

void QuickLongWindowTest::ctrlXCutsInATextFieldAndExitsElsewhere() {
    test::WindowFixture f;
    QVERIFY(f.start());
    Opened q(f);
    QVERIFY(QTest::qWaitForWindowActive(q.window));
    QLineEdit* start = q.field("XS");
    start->setText(QStringLiteral("120"));
    start->setFocus();
    start->selectAll();
    QTest::keyClick(start, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(q.window->isVisible());
    QVERIFY(start->text().isEmpty());  // cut, not closed
    start->setText(QStringLiteral("120"));
    QTest::keyClick(start, Qt::Key_Q, Qt::ControlModifier);  // Exit from anywhere
    QVERIFY(!q.window->isVisible());
    QVERIFY(f.window().isVisible());

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the closed window
    Opened again(f);
    QVERIFY(QTest::qWaitForWindowActive(again.window));
    again.window->grid()->setFocus();
    QTest::keyClick(again.window->grid(), Qt::Key_X, Qt::ControlModifier);
    QVERIFY(!again.window->isVisible());
    // The key held on: its repeats reach the main window, which shows again, and do not
    // close it.
    QVERIFY(QTest::qWaitForWindowActive(&f.window()));
    QTest::simulateEvent(&f.window(), true, Qt::Key_X, Qt::ControlModifier, QStringLiteral("x"),
                         true);
    QVERIFY(f.window().isVisible());
}

void QuickLongWindowTest::theGroundStringDefmodsNamesIsTheValueDrawUses() {
    test::WindowFixture f;
    QVERIFY(f.start());
    SeedRoad(f);
    WriteFile(f.projectFile("defmods.txt"), "[road]\r\nskipped\r\nground str:ED01\r\n");
    Opened q(f);
    q.picker("Mref")->setName("road");
    QCOMPARE(q.picker("Trph")->box()->currentText(), QStringLiteral("ED01"));
    QCOMPARE(q.window->document().value("Trph"), std::string("ED01"));
    q.picker("Mref")->setName("other");  // no value for it: the suggestion goes
    QCOMPARE(q.window->document().value("Trph"), std::string(""));
    q.picker("Trph")->setName("GL01");  // the user's own name stays
    q.picker("Mref")->setName("road");
    QCOMPARE(q.window->document().value("Trph"), std::string("GL01"));
}

void QuickLongWindowTest::theWindowFitsASmallScreenAndKeepsItsSizeAndSplit() {
    test::WindowFixture f;
    QVERIFY(f.start());
    Opened q(f);
    // 1280 x 800 pixels at scale 2: the fields scroll, the preview shares the height.
    const QSize least = q.window->minimumSizeHint().expandedTo(q.window->minimumSize());
    QVERIFY2(least.width() <= 640 && least.height() <= 400,
             qPrintable(QStringLiteral("%1 x %2").arg(least.width()).arg(least.height())));
    const QSize area = q.window->screen()->availableGeometry().size();
    QVERIFY(q.window->width() <= area.width() && q.window->height() <= area.height());
    q.window->resize(700, 520);
    q.window->splitter()->setSizes({180, 260});
    QCoreApplication::processEvents();
    const QList<int> split = q.window->splitter()->sizes();
    q.window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Opened again(f);
    QCoreApplication::processEvents();
    QCOMPARE(again.window->size(), QSize(700, 520));
    const QList<int> restored = again.window->splitter()->sizes();
    QCOMPARE(restored.size(), 2);
    QVERIFY2(std::abs(restored[0] - split[0]) <= 2 && std::abs(restored[1] - split[1]) <= 2,
             qPrintable(QStringLiteral("%1,%2 after %3,%4")
                            .arg(restored[0])
                            .arg(restored[1])
                            .arg(split[0])
                            .arg(split[1])));
}

void QuickLongWindowTest::chainagesScalesAndTheDatumAreChecked() {
    test::WindowFixture f;
    QVERIFY(f.start());
    SeedRoad(f);
    Opened q(f);
    // Before any geometry string has been read, the range is 0 to 0.
    q.field("XS")->setText(QStringLiteral("10"));
    // The argument chooses the field: 0 is the start chainage XS, 1 the end chainage XE. With the
    // range 0 to 0 the value 10 is refused, which sends one message and empties the field.
    q.window->checkChainage(0);
    QCOMPARE(q.messages.size(), 1);
    QVERIFY(q.field("XS")->text().isEmpty());

    // The model is named before the string, since AB12 is to be found in the model road. Its last
    // point then sets the end of the range to 800.5.
    q.picker("Mref")->setName("road");
    q.picker("Geom")->setName("AB12");
    QCOMPARE(q.window->rangeEnd(), 800.5);
    // An empty field passes, a comma counts as the decimal sign, and both ends of the range belong
    // to it: "0" and "800,5" are accepted. Accepted text stays exactly as it was typed.
    for (const char* accepted : {"50", "", "800,5", "0"}) {
        q.field("XS")->setText(QLatin1String(accepted));
        q.window->checkChainage(0);
        QCOMPARE(q.field("XS")->text(), QLatin1String(accepted));
    }
    QCOMPARE(q.messages.size(), 1);
    // 900 lies beyond 800.5, so it is refused; the message names the end field and shows the range
    // with three decimals.
    q.field("XE")->setText(QStringLiteral("900"));
    q.window->checkChainage(1);
    QCOMPARE(q.messages.size(), 2);
    QVERIFY(q.messages.last().contains(QStringLiteral("(0.000 - 800.500)")));
    QVERIFY(q.messages.last().startsWith(QStringLiteral("The end chainage")));
    QVERIFY(q.field("XE")->text().isEmpty());

    q.combo("HS")->setEditText(QStringLiteral("0"));
    // The argument 0 checks HS. A refused scale is replaced by 100, padded with spaces to the
    // width of the list's entries, instead of being emptied like a chainage.
    q.window->checkScale(0);
    QCOMPARE(q.combo("HS")->currentText(), QStringLiteral("    100"));
    QVERIFY(q.messages.last().startsWith(QStringLiteral("A scale must be")));
    q.combo("HS")->setEditText(QStringLiteral("  1000"));
    q.combo("IN")->setEditText(QStringLiteral("5"));
    // Counting from here isolates the interval check: with the scale at 1000, the interval 5 adds
    // one message and 10 adds none.
    const int before = q.messages.size();
    q.window->checkInterval();
    QCOMPARE(q.messages.size(), before + 1);
    q.combo("IN")->setEditText(QStringLiteral("10"));
    q.window->checkInterval();
    QCOMPARE(q.messages.size(), before + 1);

    auto* automatic = qobject_cast<QCheckBox*>(q.window->control("datumAuto"));
    // The datum can be typed only while the automatic one is off.
    automatic->setCheckState(Qt::Checked);
    QVERIFY(!q.field("datum")->isEnabled());
    automatic->setCheckState(Qt::Unchecked);
    QVERIFY(q.field("datum")->isEnabled());
}

void QuickLongWindowTest::gridRowsAreInsertedDeletedAndScrolled() {
    test::WindowFixture f;
    QVERIFY(f.start());
    Opened q(f);
    FurtherStringsGrid* grid = q.window->grid();
    // The first row goes into an empty grid and becomes the current one. Grid rows count from 1
    // while the document's rows count from 0, so grid row 1 is rows[0].
    grid->insertDataRow();
    QCOMPARE(grid->dataRows(), 1);
    QCOMPARE(grid->currentDataRow(), 1);
    QCOMPARE(grid->currentDataColumn(), 2);
    QCOMPARE(q.window->document().rows, (std::vector<LkdRow>{{"", "1", 16776960, 5}}));
    QCOMPARE(FormatLkdRow(q.window->document().rows[0]), std::string(",1,16776960,5"));
    grid->deleteDataRow();
    QCOMPARE(grid->dataRows(), 0);

    // With nine rows and five in sight, the last possible top row is 9 - 5 + 1 = 5.
    for (int i = 0; i < 9; ++i) {
        grid->insertDataRow();
    }
    // From the fifth row on, the view goes to the new row, as far as it can scroll: the
    // grid shows five rows.
    QCOMPARE(grid->topRow(), 5);
    grid->setTopRow(1);
    // Row 8 lies seven rows below the top row 1. After the deletion eight rows are left, so the
    // view can go no further than 8 - 5 + 1 = 4.
    grid->setCurrentDataCell(8, 0);
    grid->deleteDataRow();  // row 8 is more than 3 rows below the top: the view follows
    QCOMPARE(grid->topRow(), 4);
    grid->setCurrentDataCell(2, 0);
    grid->deleteDataRow();  // row 2 is above the top row: it becomes the top row
    QCOMPARE(grid->topRow(), 2);
    // Seven rows are left by now; three more deletions bring them down to four, which all fit into
    // the view.
    for (int i = 0; i < 3; ++i) {
        grid->deleteDataRow();
    }
    QCOMPARE(grid->dataRows(), 4);
    QCOMPARE(grid->topRow(), 1);  // fewer than six rows in all: back to the first
}

void QuickLongWindowTest::gridClicksOpenTheirPickers() {
    test::WindowFixture f;
    QVERIFY(f.start());
    SeedRoad(f);
    Opened q(f);
    FurtherStringsGrid* grid = q.window->grid();
    QStringList asked;
    QString answer;
    q.window->pickerHook = [&](const char* picker, int) {
        asked << QLatin1String(picker);
        return answer;
    };
    q.window->gridCellChosen(1, 1, {});  // no rows: nothing happens
    QVERIFY(asked.isEmpty());
    grid->insertDataRow();
    grid->insertDataRow();

    answer = QStringLiteral("3");
    q.window->gridCellChosen(1, 1, {});
    answer = QStringLiteral("0");  // the picker closed without a choice
    q.window->gridCellChosen(2, 1, {});
    QCOMPARE(grid->lineType(1), QStringLiteral("3"));
    QCOMPARE(grid->lineType(2), QStringLiteral("3"));

    answer = QString::fromStdString(MxColourAnswer(7));
    q.window->gridCellChosen(2, 2, {});
    QCOMPARE(grid->colourNumber(2), 7);
    QCOMPARE(grid->displayColour(2), MxColourRgb(7));
    QVERIFY(q.window->colourBox()->text().isEmpty());
    answer = QStringLiteral("nonsense");  // no comma: the row keeps its colour
    q.window->gridCellChosen(2, 2, {});
    QCOMPARE(grid->colourNumber(2), 7);

    q.picker("Mref")->setName("road");
    answer = QStringLiteral("PK01");
    q.window->gridCellChosen(1, 0, {});
    QCOMPARE(q.window->document().rows[0].text, std::string("PK01"));
    answer = QStringLiteral("PK1");
    q.window->gridCellChosen(2, 0, {});
    QCOMPARE(q.window->document().rows[1].text, std::string(""));
    QCOMPARE(q.messages.last(), QStringLiteral("A string name must have exactly four characters."));
    // A name that would break the row's line in the file is refused where it is typed,
    // with Draw's message, and Save never writes one.
    answer = QStringLiteral("A,B1");
    q.window->gridCellChosen(2, 0, {});
    QCOMPARE(q.window->document().rows[1].text, std::string(""));
    QVERIFY(q.messages.last().startsWith(QStringLiteral("String: \"A,B1\" holds a character")));
    grid->setCurrentDataCell(2, 0);
    grid->setName(QStringLiteral("A,B1"));
    const std::string path = f.projectFile("broken.lkd");
    q.window->fileDialogHook = [&](bool) { return QString::fromStdString(path); };
    q.window->saveDocumentAs();
    QVERIFY2(q.messages.last().startsWith(QStringLiteral("String: \"A,B1\" holds a character")),
             qPrintable(q.messages.last()));
    QVERIFY(!std::filesystem::exists(path));
    QVERIFY(q.window->modified());
    QCOMPARE(q.window->stringChoice()->picker()->model(), std::string("road"));
    QCOMPARE(asked, (QStringList{"frmLT", "frmLT", "mxColourPicker", "mxColourPicker", "frmElse",
                                 "frmElse", "frmElse"}));
}

void QuickLongWindowTest::drawRefusesAMissingModelWithItsMessage() {
    test::WindowFixture f;
    QVERIFY(f.start());
    Opened q(f);
    q.window->draw();
    QCOMPARE(q.messages, QStringList{QStringLiteral("Choose the reference model first.")});
}

void QuickLongWindowTest::openingADocumentChecksItsChainages() {
    test::WindowFixture f;
    QVERIFY(StartOnTheDemoRoad(f));
    Opened q(f);
    std::string content = ReadFile(DemoFile("longsection.lkd"));
    content.replace(content.find("XS=\r\n"), 5, "XS=900\r\n");
    content.replace(content.find("XE=\r\n"), 5, "XE=-5\r\n");
    WriteFile(f.input("outside.lkd"), content);
    q.window->fileDialogHook = [&](bool) { return QString::fromStdString(f.input("outside.lkd")); };
    q.window->openDocument();
    QCOMPARE(q.messages.size(), 2);
    QVERIFY(q.messages[0].startsWith(QStringLiteral("The start chainage")));
    QVERIFY(q.messages[1].startsWith(QStringLiteral("The end chainage")));
    QVERIFY(q.messages[1].contains(QStringLiteral("(0.000 - 400.000)")));
    QVERIFY(q.field("XS")->text().isEmpty());
    QVERIFY(q.field("XE")->text().isEmpty());
}

void QuickLongWindowTest::drawRunsThroughTheMainWindowAndShowsTheDrawing() {
    test::WindowFixture f;
    QVERIFY(StartOnTheDemoRoad(f));
    const std::string demo = DemoFile("");
    Opened q(f);
    q.window->fileDialogHook = [&](bool) {
        return QString::fromStdString(demo + "longsection.lkd");
    };
    q.window->openDocument();
    q.window->draw();
    QVERIFY2(q.messages.isEmpty(), qPrintable(q.messages.join(QLatin1Char('\n'))));
    QCOMPARE(q.window->preview()->lines().size(), size_t(65));
    const MxDrawing drawn = *f.mx().drawing("longdraw");
    QCOMPARE(q.window->preview()->drawing().texts.size(), drawn.texts.size());
    QCOMPARE(q.window->preview()->lines(), drawn.lines);

    // The preview zooms about the pointer, pans by dragging, and fits again.
    DrawingPreview* preview = q.window->preview();
    preview->resize(600, 300);
    const QPointF at(200, 150);
    const QPointF under = preview->viewTransform().inverted().map(at);
    QWheelEvent wheel(at, preview->mapToGlobal(at), {}, QPoint(0, 240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(preview, &wheel);
    QVERIFY(std::abs(preview->zoom() - 1.5625) < 1e-9);
    const QPointF still = preview->viewTransform().map(under);
    QVERIFY(std::abs(still.x() - at.x()) < 1e-6 && std::abs(still.y() - at.y()) < 1e-6);
    QTest::mousePress(preview, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(preview, QPoint(130, 90));
    QTest::mouseRelease(preview, Qt::LeftButton, {}, QPoint(130, 90));
    QCOMPARE(preview->viewTransform().map(under), still + QPointF(30, -10));
    QCOMPARE(preview->fitButton()->text(), QStringLiteral("Fit"));
    preview->fitButton()->click();
    QCOMPARE(preview->zoom(), 1.0);
    QCOMPARE(preview->pan(), QPointF());

    // The drawing written as a PDF at its sheet's size: 4 cm of captions and 400 m at 1:1000
    // between margins of 1 cm, 29.7 cm high; the ticks 50 m apart stand 5 cm apart on paper.
    QTemporaryDir dir;
    q.window->exportDialogHook = [&] { return dir.filePath(QStringLiteral("long")); };
    q.window->exportDrawing();
    QVERIFY2(q.messages.isEmpty(), qPrintable(q.messages.join(QLatin1Char('\n'))));
    const PdfPage page = ReadPdfPage(dir.filePath(QStringLiteral("long.pdf")));
    QVERIFY(std::abs(page.width - 46 * kPointsACentimetre) < 1);
    QVERIFY(std::abs(page.height - 29.7 * kPointsACentimetre) < 1);
    // The frame's left edge at the margin, the first tick after the caption column.
    QVERIFY(page.verticalLines.size() >= 3);
    QVERIFY(std::abs(page.verticalLines[0] / kPointsACentimetre - 1) < 0.005);
    QVERIFY(std::abs(page.verticalLines[1] / kPointsACentimetre - 5) < 0.005);
    const qreal tick = (page.verticalLines[2] - page.verticalLines[1]) / kPointsACentimetre;
    QVERIFY2(std::abs(tick - 5) < 0.005, qPrintable(QString::number(tick)));
    QVERIFY(std::filesystem::exists(f.projectFile("tmpQuickLong.lkf")));
    QVERIFY(!f.window().running());
}

void QuickLongWindowTest::theDrawingIsPaintedInItsColoursAndStyles() {
    const MxDrawing lines{{{"L001", 0, 0, 100, 10, 1, "", 0}, {"L002", 0, 5, 100, 5, 5, "dash", 0}},
                          {{"T001", 50, 5, 2, 0, 3, "MC", "km 0+100"}},
                          {}};
    QCOMPARE(DrawingExtent(lines), QRectF(0, 0, 100, 10));
    DrawingPreview preview;
    preview.resize(400, 100);
    preview.setDrawing(lines);
    const QImage picture = preview.grab().toImage();
    bool red = false;
    for (int x = 0; x < picture.width() && !red; ++x) {
        for (int y = 0; y < picture.height() && !red; ++y) {
            const QColor c = picture.pixelColor(x, y);
            red = c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    }
    QVERIFY(red);

    // The build's writer, and our own line-by-line one that a build without Qt Svg uses.
    using Writer = bool (*)(const MxDrawing&, const QString&, const QString&, int);
    for (const Writer write : {Writer(&WriteDrawingSvg), Writer(&WritePlainDrawingSvg)}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("d.svg"));
        QVERIFY(write(lines, path, QStringLiteral("d"), 1600));
        QFile svg(path);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray content = svg.readAll();
        QVERIFY(content.contains("stroke=\"#ff0000\""));
        QVERIFY(content.contains("stroke=\"#00ffff\""));
        QVERIFY(content.contains("stroke-dasharray"));
        QVERIFY(content.contains("viewBox=\"0 0 1600 160\""));
        QVERIFY(content.contains("km 0+100"));
        QVERIFY(content.contains("fill=\"#0000ff\""));  // the text's blue pen
        QVERIFY(!write(lines, dir.filePath(QStringLiteral("no/such/d.svg")), {}, 1600));
    }
    // Our writer keeps the file well-formed whatever the drawing is called.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("e.svg"));
    QVERIFY(WritePlainDrawingSvg(lines, path, QStringLiteral("<d & e>"), 1600));
    QFile svg(path);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QVERIFY(svg.readAll().contains("<title>&lt;d &amp; e&gt;</title>"));
}

// The moc code is included after the class for the same reason as in any source file that defines
// its own Q_OBJECT class: it needs the full definition.
QTEST_MAIN(QuickLongWindowTest)
#include "quicklong_window_test.moc"
