#include "help/guide_pages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextDocument>

namespace lark {

namespace {

QString ReadPage(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// The page's first heading (its <title> names the guide too), else its <title>.
QString PageTitle(const QString& path) {
    QTextDocument document;
    document.setHtml(ReadPage(path));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 1 && !block.text().trimmed().isEmpty()) {
            return block.text().trimmed();
        }
    }
    const QString title = document.metaInformation(QTextDocument::DocumentTitle).trimmed();
    return title.isEmpty() ? QFileInfo(path).fileName() : title;
}

}  // namespace

QStringList PageLinks(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    QStringList links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isAnchor() && !format.anchorHref().isEmpty() &&
                (links.isEmpty() || links.last() != format.anchorHref())) {
                links << format.anchorHref();
            }
        }
    }
    return links;
}

bool IsGuideLink(const QUrl& link) {
    return link.isRelative() || link.isLocalFile();
}

std::vector<GuidePage> ReadGuidePages(const QString& indexFile) {
    const QFileInfo index(indexFile);
    const QDir folder = index.absoluteDir();
    QStringList order{index.fileName()};
    for (const QString& link : PageLinks(ReadPage(indexFile))) {
        const QUrl url(link);
        const QString file = url.path();
        if (IsGuideLink(url) && file.endsWith(QStringLiteral(".html")) && !file.contains('/') &&
            !order.contains(file) && folder.exists(file)) {
            order << file;
        }
    }
    for (const QString& file :
         folder.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        if (!order.contains(file)) {
            order << file;
        }
    }
    std::vector<GuidePage> pages;
    for (const QString& file : order) {
        pages.push_back({file, PageTitle(folder.filePath(file))});
    }
    return pages;
}

}  // namespace lark
