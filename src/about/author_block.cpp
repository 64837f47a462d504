#include "about/author_block.h"

#include <QLabel>
#include <QVBoxLayout>

#include "foundation/project_contact.h"

namespace lark {

namespace {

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
    const ProjectContact& contact = Contact();
    const QString given = QString::fromUtf8(contact.givenName);
    const QString family = QString::fromUtf8(contact.familyName);
    AuthorLines lines;
    if (languageSetting == "Hungarian") {
        lines.name = family + QLatin1Char(' ') + given;
        lines.telephone = QString::fromUtf8(contact.telephoneDomestic);
    } else {
        lines.name = given + QLatin1Char(' ') + family;
        lines.telephone = QString::fromUtf8(contact.telephone);
    }
    lines.mail = QString::fromUtf8(contact.mail);
    lines.web = QString::fromUtf8(contact.homepage);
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
