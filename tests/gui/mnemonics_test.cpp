// Every menu entry and push button of every window can be reached by keyboard: each has
// a mnemonic, and no two entries of one menu (or buttons of one window) share it.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QtTest>

#include "about/about_window.h"
#include "gui/gui_fixture.h"
#include "help/help_window.h"
#include "quicklong/quicklong_window.h"
#include "quicklong/string_choice_window.h"

using namespace lark;

namespace {

QChar Mnemonic(const QString& text) {
    const QKeySequence key = QKeySequence::mnemonic(text);
    return key.isEmpty() ? QChar() : QChar(key[0].key()).toLower();
}

// "" when every entry has a mnemonic of its own, else what is wrong.
QString CheckEntries(const QList<QAction*>& actions, const QString& where) {
    QSet<QChar> seen;
    for (const QAction* action : actions) {
        if (action->isSeparator() || action->text().isEmpty()) {
            continue;
        }
        const QChar mnemonic = Mnemonic(action->text());
        if (mnemonic.isNull()) {
            return where + QStringLiteral(": no mnemonic in ") + action->text();
        }
        if (seen.contains(mnemonic)) {
            return where + QStringLiteral(": a second ") + mnemonic + QStringLiteral(" in ") +
                   action->text();
        }
        seen.insert(mnemonic);
    }
    return {};
}

QString CheckWindow(QWidget* window) {
    const QString name = window->objectName();
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        if (QString fault = CheckEntries(bar->actions(), name); !fault.isEmpty()) {
            return fault;
        }
    }
    for (const QMenu* menu : window->findChildren<QMenu*>()) {
        if (QString fault = CheckEntries(menu->actions(), name + " " + menu->title());
            !fault.isEmpty()) {
            return fault;
        }
    }
    QSet<QChar> seen;
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->window() != window || !button->text().contains(QRegularExpression("\\w"))) {
            continue;
        }
        const QChar mnemonic = Mnemonic(button->text());
        if (mnemonic.isNull() || seen.contains(mnemonic)) {
            return name + QStringLiteral(": the button ") + button->text();
        }
        seen.insert(mnemonic);
    }
    return {};
}

struct Launcher : ProgramLauncher {
    int Start(const std::vector<std::string>&) override { return 0; }
};

}  // namespace

class MnemonicsTest : public QObject {
    Q_OBJECT

  private slots:
    void everyMenuEntryAndButtonOfEveryWindowHasAMnemonicOfItsOwn();
};

void MnemonicsTest::everyMenuEntryAndButtonOfEveryWindowHasAMnemonicOfItsOwn() {
    test::WindowFixture f;
    f.installGuide();
    QVERIFY(f.start());
    MainWindow& main = f.window();
    QVERIFY2(CheckWindow(&main).isEmpty(), qPrintable(CheckWindow(&main)));
    main.showVariables();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QVERIFY2(CheckWindow(window).isEmpty(), qPrintable(CheckWindow(window)));
    }
    main.showHelp();
    QVERIFY2(CheckWindow(main.helpWindow()).isEmpty(), qPrintable(CheckWindow(main.helpWindow())));
    main.openLongSection();
    QuickLongWindow* quickLong = main.quickLongWindow();
    QVERIFY2(CheckWindow(quickLong).isEmpty(), qPrintable(CheckWindow(quickLong)));
    QVERIFY2(CheckWindow(quickLong->stringChoice()).isEmpty(),
             qPrintable(CheckWindow(quickLong->stringChoice())));
    // Alt+D opens the Draw menu.
    QCOMPARE(Mnemonic(quickLong->findChild<QMenu*>(QStringLiteral("mnuDraw"))->title()),
             QChar('d'));

    Session session;
    session.texts = LanguageTexts(test::EnglishLanguageFile());
    test::FakeRegistry registry;
    Launcher launcher;
    AboutWindow about(AboutSetup{session, registry, launcher}, nullptr);
    QVERIFY2(CheckWindow(&about).isEmpty(), qPrintable(CheckWindow(&about)));
}

QTEST_MAIN(MnemonicsTest)
#include "mnemonics_test.moc"
