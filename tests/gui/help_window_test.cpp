// The help window over the installed guide: every page of every language loads, every
// link leads to a page (and an anchor) inside the guide, F1 shows the page of the window
// that has the focus, and the window goes back and forward, finds texts across pages and
// hands the page to the desktop's browser.

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

#include "foundation/startup.h"
#include "gui/gui_fixture.h"
#include "help/help_topics.h"
#include "help/help_window.h"
#include "qt_common/qt_text.h"
#include "quicklong/quicklong_window.h"

using namespace lark;

namespace {

struct Launcher : ProgramLauncher {
    std::vector<std::vector<std::string>> started;
    bool fails = false;
    int Start(const std::vector<std::string>& arguments) override {
        started.push_back(arguments);
        return fails ? 2 : 0;
    }
};

struct HelpFixture {
    HelpFixture() { session.texts = LanguageTexts(test::EnglishLanguageFile()); }
    Session session;
    QtText text{session};
    Launcher launcher;
};

// The names a page's links may point at: its anchors and the ids of its elements.
QStringList AnchorsOf(const QTextDocument& document) {
    QStringList names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        names << block.charFormat().anchorNames();
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            names << fragment.fragment().charFormat().anchorNames();
        }
    }
    return names;
}

QStringList ImagesOf(const QTextDocument& document) {
    QStringList images;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isImageFormat()) {
                images << format.toImageFormat().name();
            }
        }
    }
    return images;
}

QString GuideFolder() {
    return QStringLiteral(LARKSPIRE_DATA_DIR) + QStringLiteral("/guide");
}

}  // namespace

class HelpWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void everyPageLoadsAndEveryLinkResolvesInsideTheGuide();
    void f1ShowsThePageOfTheWindowThatHasTheFocus();
    void itGoesBackAndForwardFindsAcrossPagesAndOpensTheBrowser();
};

void HelpWindowTest::everyPageLoadsAndEveryLinkResolvesInsideTheGuide() {
    HelpFixture h;
    const QStringList languages = QDir(GuideFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QVERIFY(languages.contains(QStringLiteral("en")));
    int links = 0;
    for (const QString& language : languages) {
        const QDir folder(GuideFolder() + QLatin1Char('/') + language);
        HelpWindow window(h.text, h.launcher, folder.filePath(QStringLiteral("index.html")));
        const QStringList files = folder.entryList({QStringLiteral("*.html")}, QDir::Files);
        QCOMPARE(window.contents()->count(), files.size());
        QCOMPARE(window.pages().front().file, QStringLiteral("index.html"));
        for (const QString& file : files) {
            const QString where = language + QLatin1Char('/') + file;
            window.showPage(file);
            QCOMPARE(window.currentPage(), file);
            QVERIFY2(!window.browser()->toPlainText().trimmed().isEmpty(), qPrintable(where));
            QVERIFY2(!window.browser()->documentTitle().isEmpty(), qPrintable(where));
            for (const QString& image : ImagesOf(*window.browser()->document())) {
                QVERIFY2(QFileInfo::exists(folder.filePath(image)),
                         qPrintable(where + " " + image));
            }
            QFile source(folder.filePath(file));
            QVERIFY(source.open(QIODevice::ReadOnly));
            for (const QString& link : PageLinks(QString::fromUtf8(source.readAll()))) {
                const QUrl url(link);
                const QString what = where + QStringLiteral(" -> ") + link;
                if (!IsGuideLink(url)) {
                    QVERIFY2(url.scheme() == QLatin1String("https") ||
                                 url.scheme() == QLatin1String("http") ||
                                 url.scheme() == QLatin1String("mailto"),
                             qPrintable(what));
                    continue;
                }
                ++links;
                const QString target = url.path().isEmpty() ? file : url.path();
                const QFileInfo page(folder.filePath(target));
                QVERIFY2(page.exists() && page.canonicalPath() == folder.canonicalPath(),
                         qPrintable(what));
                if (url.hasFragment()) {
                    QTextBrowser reader;
                    reader.setSource(QUrl::fromLocalFile(page.absoluteFilePath()));
                    QVERIFY2(AnchorsOf(*reader.document()).contains(url.fragment()),
                             qPrintable(what));
                }
            }
        }
    }
    QVERIFY(links > 0);
    QVERIFY(h.launcher.started.empty());
}

void HelpWindowTest::f1ShowsThePageOfTheWindowThatHasTheFocus() {
    test::WindowFixture f;
    f.installGuide();
    QVERIFY(f.start());
    // No browser is started for F1: the guide opens in the program's own window.
    f.window().showHelp();
    HelpWindow* help = f.window().helpWindow();
    QVERIFY(help != nullptr);
    QVERIFY(help->isVisible());
    QCOMPARE(help->currentPage(), QStringLiteral("main-window.html"));
    QVERIFY(f.started().empty());

    f.window().openLongSection();
    QuickLongWindow* quickLong = f.window().quickLongWindow();
    quickLong->control("datum")->setFocus();
    QCOMPARE(TopicFor(quickLong->control("datum")).page, QStringLiteral("quicklong.html"));
    QCOMPARE(TopicFor(quickLong->control("datum")).anchor, QStringLiteral("datum"));
    quickLong->action("mnuHelp")->trigger();
    QCOMPARE(help->currentPage(), QStringLiteral("quicklong.html"));
    QVERIFY(AnchorsOf(*help->browser()->document()).contains(QStringLiteral("datum")));
    QCOMPARE(f.window().helpWindow(), help);  // one help window for both
    QVERIFY(f.started().empty());
}

void HelpWindowTest::itGoesBackAndForwardFindsAcrossPagesAndOpensTheBrowser() {
    HelpFixture h;
    QTemporaryDir dir;
    const auto write = [&](const char* name, const char* body) {
        QFile file(dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(body);
    };
    write(
        "index.html",
        "<html><head><title>Start</title></head><body><h1>Start</h1>"
        "<a href=\"b.html#deep\">to b</a> <a href=\"https://example.org/\">out</a></body></html>");
    write("b.html",
          "<html><head><title>Bee</title></head><body><h1>Bee</h1><p>plain</p>"
          "<h2 id=\"deep\">Deep</h2><p>a zebra crossing</p></body></html>");
    HelpWindow window(h.text, h.launcher, dir.filePath(QStringLiteral("index.html")));
    QStringList messages;
    window.messageHook = [&](const QString& text) { messages << text; };
    QCOMPARE(window.contents()->item(1)->text(), QStringLiteral("Bee"));

    emit window.browser()->anchorClicked(QUrl(QStringLiteral("b.html#deep")));
    QCOMPARE(window.currentPage(), QStringLiteral("b.html"));
    QCOMPARE(window.contents()->currentRow(), 1);
    window.findChild<QAction*>(QStringLiteral("helpBack"))->trigger();
    QCOMPARE(window.currentPage(), QStringLiteral("index.html"));
    window.findChild<QAction*>(QStringLiteral("helpForward"))->trigger();
    QCOMPARE(window.currentPage(), QStringLiteral("b.html"));

    window.showPage(QStringLiteral("index.html"));
    QVERIFY(window.find(QStringLiteral("zebra")));  // on the next page
    QCOMPARE(window.currentPage(), QStringLiteral("b.html"));
    QCOMPARE(window.browser()->textCursor().selectedText(), QStringLiteral("zebra"));
    QVERIFY(!window.find(QStringLiteral("okapi")));

    // Out of the guide, and the page itself, through the desktop.
    emit window.browser()->anchorClicked(QUrl(QStringLiteral("https://example.org/")));
    window.openInBrowser();
    QCOMPARE(h.launcher.started.size(), size_t(2));
    QCOMPARE(h.launcher.started[0].back(), std::string("https://example.org/"));
    QCOMPARE(h.launcher.started[1].back(), QtText::toPath(dir.filePath(QStringLiteral("b.html"))));
    h.launcher.fails = true;
    window.openInBrowser();
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].contains(QStringLiteral("b.html")));
}

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
