// Takes pictures of the main window for the README, started like the program itself on
// the program folder of LARKSPIRE_HOME (or of this executable).
//
//   main_window_snapshot window PICTURE ENTRY...
//       puts the entries into the run list and saves the window;
//   main_window_snapshot failure PICTURE ENTRY...
//       puts the entries into the run list, runs it and saves the whole screen while the
//       failure box is up (the box is then closed); the number of boxes shown is printed;
//   main_window_snapshot about PICTURE
//       opens the About window over the main window and saves it;
//   main_window_snapshot quicklong PICTURE DOCUMENT.lkd
//       opens the long-section window from the main window, opens the document in it,
//       draws and saves the long-section window with the drawing in its preview;
//   main_window_snapshot help PICTURE
//       opens the guide in the help window at the main window's page and saves it.
//
// Under Xvfb the whole-screen picture shows the box over the window.

#include <QApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "help/help_window.h"
#include "mainwindow/main_window.h"
#include "mainwindow/window_start.h"
#include "quicklong/quicklong_window.h"

namespace {

void SaveScreen(const QString& picture) {
    QScreen* screen = QGuiApplication::primaryScreen();
    screen->grabWindow(0).save(picture);
}

void CloseBoxAfterPicture(const QString& picture) {
    QTimer::singleShot(600, [picture] {
        SaveScreen(picture);
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                box->accept();
            }
        }
    });
}

void AddEntries(lark::MainWindow& window, const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) {
        auto* item = new QListWidgetItem(QString::fromStdString(entry), window.runList());
        item->setData(Qt::UserRole, QByteArray::fromStdString(entry));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(
            stderr,
            "usage: main_window_snapshot window|failure|about|quicklong|help PICTURE [ENTRY...]\n");
        return 2;
    }
    const std::string mode = argv[1];
    const QString picture = QString::fromLocal8Bit(argv[2]);
    std::vector<std::string> entries(argv + 3, argv + argc);
    int one = 1;
    return lark::RunMainWindow(one, argv, [&](lark::MainWindow& window) {
        if (mode == "quicklong" && !entries.empty()) {
            QTimer::singleShot(400, [&window, picture, entries] {
                window.openLongSection();
                lark::QuickLongWindow* quickLong = window.quickLongWindow();
                const QString document = QString::fromLocal8Bit(entries[0].c_str());
                quickLong->fileDialogHook = [document](bool) { return document; };
                quickLong->messageHook = [](const QString& title, const QString& text) {
                    std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
                };
                quickLong->resize(1000, 760);
                quickLong->openDocument();
                quickLong->draw();
                QTimer::singleShot(1200, [quickLong, picture] {
                    quickLong->grab().save(picture);
                    quickLong->close();
                    QTimer::singleShot(200, [] {
                        for (QWidget* widget : QApplication::topLevelWidgets()) {
                            widget->close();
                        }
                    });
                });
            });
            return;
        }
        if (mode == "window") {
            AddEntries(window, entries);
            window.runList()->setCurrentRow(1);
            QTimer::singleShot(1500, [&window, picture] {
                window.grab().save(picture);
                window.close();
            });
            return;
        }
        if (mode == "help") {
            QTimer::singleShot(400, [&window, picture] {
                window.showHelp();
                lark::HelpWindow* help = window.helpWindow();
                help->resize(900, 620);
                QTimer::singleShot(800, [&window, help, picture] {
                    help->grab().save(picture);
                    help->close();
                    window.close();
                });
            });
            return;
        }
        if (mode == "about") {
            QTimer::singleShot(600, [&window, picture] {
                QTimer::singleShot(800, [picture] {
                    if (QWidget* about = QApplication::activeModalWidget()) {
                        about->grab().save(picture);
                        about->close();
                    }
                });
                window.showAbout();
                window.close();
            });
            return;
        }
        QTimer::singleShot(400, [&window, picture, entries] {
            AddEntries(window, entries);
            CloseBoxAfterPicture(picture);
            window.run();
            std::printf("failure boxes shown: %d\n", window.failureBoxesShown());
            window.close();
        });
    });
}
