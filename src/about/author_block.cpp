/*
 * Builds a small widget of four stacked labels from a plain struct of texts. AuthorLinesFor picks
 * the texts from the language setting, and the constructor turns them into two plain labels and
 * two link labels. A click on a link leaves the widget as a signal that carries the address, so
 * opening it is up to whoever connects to that signal.
 */
#include "about/author_block.h"

#include <QLabel>
#include <QVBoxLayout>

namespace lark {

namespace {

constexpr const char* kMail = "larkspire@example.org";
constexpr const char* kWeb = "https://larkspire.example.org";

QLabel* LinkLabel(const QString& text, const QString& objectName, QWidget* parent) {
    // The label reads its text as HTML, so the text is escaped first. The link target is only "#",
    // which means the address has to come from the click handler and not from the link.
    auto* label =
        new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(text.toHtmlEscaped()), parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

}  // namespace

AuthorLines AuthorLinesFor(const std::string& languageSetting) {
    AuthorLines lines;
    if (languageSetting == "Hungarian") {
        lines.name = QString::fromUtf8("Kerekes Ádám");
        lines.telephone = QStringLiteral("(06 1) 555 0143");
    } else {
        lines.name = QString::fromUtf8("Ádám Kerekes");
        lines.telephone = QStringLiteral("+36 1 555 0143");
    }
    lines.mail = QString::fromLatin1(kMail);
    lines.web = QString::fromLatin1(kWeb);
    return lines;
}

AuthorBlock::AuthorBlock(const std::string& languageSetting, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("usrAuthor"));
    const AuthorLines lines = AuthorLinesFor(languageSetting);
    name_ = new QLabel(lines.name, this);
    name_->setObjectName(QStringLiteral("lblName"));
    telephone_ = new QLabel(lines.telephone, this);
    telephone_->setObjectName(QStringLiteral("lblTelephone"));
    mail_ = LinkLabel(lines.mail, QStringLiteral("lblMail"), this);
    web_ = LinkLabel(lines.web, QStringLiteral("lblWeb"), this);
    // Each lambda keeps its own copy of the lines, because the local struct is gone when a link is
    // clicked.
    connect(mail_, &QLabel::linkActivated, this, [this, lines] { emit mailClicked(lines.mail); });
    connect(web_, &QLabel::linkActivated, this, [this, lines] { emit webClicked(lines.web); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (QLabel* label : {name_, telephone_, mail_, web_}) {
        layout->addWidget(label);
    }
}

}  // namespace lark
