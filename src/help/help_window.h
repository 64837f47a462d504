#pragma once
// The help window: the installed user guide in a browser of the program's own, so that
// help opens whether or not the desktop has a web browser. It lists the guide's pages,
// goes back and forward, finds a text in the page shown and then in the following pages,
// and hands the page shown to the desktop's browser on request. Links out of the guide
// (web and mail addresses) go to the desktop.

#include <QMainWindow>
#include <functional>
#include <vector>

#include "help/guide_pages.h"

class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace lark {

class ProgramLauncher;
class QtText;

class HelpWindow : public QMainWindow {
    Q_OBJECT
  public:
    // `indexFile`: the guide's first page; its folder holds the other pages.
    HelpWindow(const QtText& text, ProgramLauncher& launcher, const QString& indexFile,
               QWidget* parent = nullptr);

    // Shows the page (a file name of the guide's folder) at the anchor when it has one
    // of that name, else at its top.
    void showPage(const QString& page, const QString& anchor = {});
    // The page shown, as a file name of the guide's folder.
    QString currentPage() const;

    // Finds the text after the selection in the page shown, then in the following pages;
    // false (and a note in the status bar) when no page holds it.
    bool find(const QString& text);
    // Hands the page shown to the desktop's browser.
    void openInBrowser();

    QTextBrowser* browser() const { return browser_; }
    QListWidget* contents() const { return contents_; }
    const std::vector<GuidePage>& pages() const { return pages_; }

    // When set, the window's messages are handed here instead of a message box.
    std::function<void(const QString& text)> messageHook;

  private:
    void createToolbar();
    void followLink(const QUrl& link);
    void showMessage(const QString& text);
    int pageIndex(const QString& page) const;

    const QtText& text_;
    ProgramLauncher& launcher_;
    QString folder_;
    std::vector<GuidePage> pages_;
    QTextBrowser* browser_ = nullptr;
    QListWidget* contents_ = nullptr;
    QLineEdit* search_ = nullptr;
};

}  // namespace lark
