// The About window: its texts, the contact block in both forms, the system information
// tool found through the registry, the two links, and its place over the main window.

#include <sqlite3.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "about/about_window.h"
#include "about/author_block.h"
#include "about/system_information.h"
#include "foundation/startup.h"
#include "foundation/version.h"
#include "gui/gui_fixture.h"

using namespace lark;
using lark::test::WriteFile;

namespace {

// Records what it is asked to start; fails every start when `fails` is set.
struct Launcher : ProgramLauncher {
    // One argument vector for each start, with the program as its first element.
    std::vector<std::vector<std::string>> started;
    bool fails = false;
    int Start(const std::vector<std::string>& arguments) override {
        // Recorded before the result is chosen, so a failed start can be checked as well.
        started.push_back(arguments);
        // Any result but 0 stands for a failed start; the value 2 itself is not checked by these
        // tests.
        return fails ? 2 : 0;
    }
};

// A session on the English texts with the language setting `lang`.
struct AboutFixture {
    // Only the settings file takes lang; the texts stay English. A test can therefore switch the
    // contact block to another language and leave the captions as they are.
    explicit AboutFixture(const std::string& lang = "English") {
        WriteFile(dir.file("Larkspire.ini"), "[Language]\r\nlang=" + lang + "\r\n");
        session.settingsIniPath = dir.file("Larkspire.ini");
        session.texts = LanguageTexts(test::EnglishLanguageFile());
    }
    // The window works with this fixture's launcher and registry, so the fixture must outlive it.
    // The tests ensure this by declaring the fixture first.
    AboutSetup setup() { return AboutSetup{session, registry, launcher}; }
    test::TempDir dir;
    Session session;
    test::FakeRegistry registry;
    Launcher launcher;
};

// Its value PATH names the program itself, while the value MSINFO under kLocation names only the
// folder in which MSINFO32.EXE is looked for.
constexpr const char* kMsinfo = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char* kLocation = "SOFTWARE\\Microsoft\\Shared Tools Location";

}  // namespace

// Qt Test runs the private slots in the order of their declaration. The slot ending in _data is
// not a test: it supplies the rows for the slot of the same name, which runs once for each row.
class AboutWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void showsTheCaptionsOfTheLanguageFile();
    void theContactBlockIsDomesticOnlyForHungarian();
    void systemInformationComesFromTheRegistry_data();
    void systemInformationComesFromTheRegistry();
    void theLinksOpenTheMailProgramAndTheBrowser();
    void theMainWindowShowsItCentredOnItself();
};

void AboutWindowTest::showsTheCaptionsOfTheLanguageFile() {
    AboutFixture f;
    AboutWindow about(f.setup(), nullptr);
    const LanguageTexts& t = f.session.texts;
    QCOMPARE(about.windowTitle(), QString::fromStdString(t.text("Caption2.s0")));
    QCOMPARE(about.titleLabel()->text(), QString("Larkspire"));
    QCOMPARE(about.versionLabel()->text(),
             QString::fromStdString(t.text("Caption2.s1") + ": " + VersionText(CurrentVersion())));
    QCOMPARE(about.descriptionLabel()->text(),
             QString::fromStdString(t.text("Caption2.s4") + " " + t.text("Caption2.s5")));
    QCOMPARE(about.authorCaption()->text(), QString::fromStdString(t.text("Caption2.s3") + ":"));
    QCOMPARE(QString(about.sysInfoButton()->text()).remove(QLatin1Char('&')),
             QString::fromStdString(t.text("Caption2.s6")));
    QCOMPARE(about.okButton()->text(), QString("&OK"));
    QVERIFY(about.runtimeLabel()->text().contains(QString::fromLatin1(qVersion())));
    QVERIFY(about.runtimeLabel()->text().contains(QString::fromLatin1(sqlite3_libversion())));
    QCOMPARE(VersionText({2, 1, 37}), std::string("2.1.37"));
}

void AboutWindowTest::theContactBlockIsDomesticOnlyForHungarian() {
    const AuthorLines domestic = AuthorLinesFor("Hungarian");
    // The setting is compared with its letter case, so hungarian in small letters gets the foreign
    // block, as does an empty setting.
    for (const char* lang : {"English", "hungarian", ""}) {
        AboutFixture f(lang);
        AboutWindow about(f.setup(), nullptr);
        const AuthorLines shown = AuthorLinesFor(lang);
        // Makes sure that the two blocks differ; otherwise the label comparisons could not tell
        // which one is shown.
        QVERIFY(shown.name != domestic.name);
        QVERIFY(shown.telephone != domestic.telephone);
        QCOMPARE(about.author()->nameLabel()->text(), shown.name);
    }
    AboutFixture f("Hungarian");
    AboutWindow about(f.setup(), nullptr);
    QCOMPARE(about.author()->nameLabel()->text(), domestic.name);
    QCOMPARE(about.author()->telephoneLabel()->text(), domestic.telephone);
}

void AboutWindowTest::systemInformationComesFromTheRegistry_data() {
    QTest::addColumn<QString>("path");    // the MSINFO PATH value
    QTest::addColumn<bool>("location");   // the Shared Tools Location value is set
    QTest::addColumn<bool>("toolThere");  // MSINFO32.EXE is in that folder
    QTest::addColumn<bool>("startFails");
    QTest::addColumn<QString>("started");  // "" when nothing may start; "tool" for the
                                           // file in the location folder
    QTest::newRow("no values") << "" << false << false << false << "";
    QTest::newRow("location without the tool") << "" << true << false << false << "";
    QTest::newRow("location with the tool") << "" << true << true << false << "tool";
    // Both registry values are set and the tool exists, yet only PATH may be used. No file is made
    // at /opt/info, so the value must be started as it stands.
    QTest::newRow("the path value wins") << "/opt/info" << true << true << false << "/opt/info";
    // The program is expected in the launcher's list although the start fails, because the attempt
    // is recorded too.
    QTest::newRow("a start that fails") << "/opt/info" << false << false << true << "/opt/info";
}

void AboutWindowTest::systemInformationComesFromTheRegistry() {
    QFETCH(QString, path);
    QFETCH(bool, location);
    QFETCH(bool, toolThere);
    QFETCH(bool, startFails);
    QFETCH(QString, started);
    AboutFixture f;
    f.launcher.fails = startFails;
    // An empty column means that the value is absent from the registry, not that it is present and
    // empty.
    if (!path.isEmpty()) {
        f.registry.values[kMsinfo]["PATH"] = path.toStdString();
    }
    if (location) {
        // Set even when the tool is not there: that row checks that a folder without MSINFO32.EXE
        // starts nothing.
        f.registry.values[kLocation]["MSINFO"] = f.dir.file("tools");
    }
    if (toolThere) {
        WriteFile(f.dir.file("tools/MSINFO32.EXE"), "");
    }
    AboutWindow about(f.setup(), nullptr);
    QStringList messages;
    // Collects the window's messages for the comparison at the end.
    about.messageHook = [&messages](const QString& text) { messages << text; };
    QTest::mouseClick(about.sysInfoButton(), Qt::LeftButton);

    // The rows cannot know the temporary folder, so the word tool is turned into the real path
    // here.
    const std::string expected =
        started == "tool" ? f.dir.file("tools/MSINFO32.EXE") : started.toStdString();
    if (expected.empty()) {
        QVERIFY(f.launcher.started.empty());
    } else {
        QCOMPARE(f.launcher.started, (std::vector<std::vector<std::string>>{{expected}}));
    }
    // Two cases share one message: nothing was found to start, or the start failed. In the row
    // with the failing start, expected is /opt/info and the message is still due.
    const bool unavailable = expected.empty() || startFails;
    QCOMPARE(messages, unavailable ? QStringList{"System Information Is Unavailable At This Time"}
                                   : QStringList{});
}

void AboutWindowTest::theLinksOpenTheMailProgramAndTheBrowser() {
    AboutFixture f;
    AboutWindow about(f.setup(), nullptr);
    QStringList messages;
    about.messageHook = [&messages](const QString& text) { messages << text; };
    const AuthorLines lines = AuthorLinesFor("English");
    emit about.author()->mailLabel()->linkActivated(QStringLiteral("#"));
    emit about.author()->webLabel()->linkActivated(QStringLiteral("#"));
    QCOMPARE(f.launcher.started.size(), size_t(2));
    QCOMPARE(f.launcher.started[0].front(), std::string("xdg-email"));
    QVERIFY(f.launcher.started[0].back().find(lines.mail.toStdString()) != std::string::npos);
    QCOMPARE(f.launcher.started[1],
             (std::vector<std::string>{test::kDesktopOpener, lines.web.toStdString()}));
    QVERIFY(messages.isEmpty());

    f.launcher.fails = true;  // no browser: a message, and the window stays
    emit about.author()->webLabel()->linkActivated(QStringLiteral("#"));
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].contains(lines.web));
}

void AboutWindowTest::theMainWindowShowsItCentredOnItself() {
    test::WindowFixture f;
    QVERIFY(f.start());
    MainWindow& w = f.window();
    w.move(40, 30);
    QPoint aboutCentre;
    QString title;
    // Must be queued before the action is triggered: the window is modal and trigger returns only
    // after it has closed. The timer fires while it is open, notes its place and title, and closes
    // it with OK.
    QTimer::singleShot(0, &w, [&] {
        auto* about = qobject_cast<AboutWindow*>(QApplication::activeModalWidget());
        // If no About window is active, title stays empty and the comparison after trigger fails.
        if (about != nullptr) {
            aboutCentre = about->frameGeometry().center();
            title = about->windowTitle();
            QTest::mouseClick(about->okButton(), Qt::LeftButton);
        }
    });
    w.action("mnuAbout")->trigger();
    QCOMPARE(title, QString("About Larkspire"));
    const QPoint mainCentre = w.frameGeometry().center();
    // Adds the horizontal and vertical distances: 2 and 2 pixels pass, 3 and 2 do not. The small
    // allowance covers rounding when sizes are halved.
    QVERIFY2((aboutCentre - mainCentre).manhattanLength() <= 4,
             qPrintable(QString("%1,%2 against %3,%4")
                            .arg(aboutCentre.x())
                            .arg(aboutCentre.y())
                            .arg(mainCentre.x())
                            .arg(mainCentre.y())));
}

// Supplies main with a QApplication, which widgets need. The moc file is included below because
// the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
