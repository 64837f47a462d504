#pragma once
// The pages of the installed user guide, as the help window lists them: every HTML page
// of the guide's folder, those the first page links to in the order it links them, then
// the rest by name, each with its title.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <vector>

namespace lark {

struct GuidePage {
    QString file;   // the file name in the guide's folder ("quicklong.html")
    QString title;  // its first heading, else its <title>, else its file name
};

// The pages of the folder that holds `indexFile`, `indexFile` first.
std::vector<GuidePage> ReadGuidePages(const QString& indexFile);

// The links of an HTML page's text, as written (href of every <a>).
QStringList PageLinks(const QString& html);

// True for a link the help window follows itself (a page or anchor of the guide); false
// for one it hands to the desktop (a web or mail address).
bool IsGuideLink(const QUrl& link);

}  // namespace lark
